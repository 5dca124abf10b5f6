/*
 * Answers questions about the host from the environment and keeps the results in file-level
 * variables. The device identifier is stored inside the data folder, so the two are tied: changing
 * the folder also drops the remembered identifier. A language from the override or from the
 * environment goes through LanguageFromLocale, which turns locales and typed names into one set of
 * spellings.
 */
#include "platform/engine/Os.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

extern char** environ;

namespace sf::os {
namespace fs = std::filesystem;
namespace {
std::string g_dataFolder;
std::string g_languageOverride;
std::string g_deviceId;
std::function<void(const std::string&)> g_openUrl;
int g_targetFrameRate = 60;

std::string DefaultDataFolder() {
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/sevenfront";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/sevenfront";
    return "./sevenfront-data";
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

const std::string& DataFolder() {
    if (g_dataFolder.empty()) g_dataFolder = DefaultDataFolder();
    std::error_code ec;
    // Creation is attempted on every call and its error is dropped, so a folder that cannot be
    // made shows up only when a file inside it fails to open.
    fs::create_directories(g_dataFolder, ec);
    return g_dataFolder;
}

void SetDataFolder(const std::string& path) {
    // An empty path makes the next DataFolder call choose the default again.
    g_dataFolder = path;
    // The next DeviceUniqueIdentifier call must read or create the identifier of the new folder.
    g_deviceId.clear();
}

namespace {
std::string Lower(std::string_view text) {
    std::string out;
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "zh_Hant_TW.UTF-8@euro" -> {"zh", "hant", "tw"}: the encoding and modifier say nothing about
// the language.
std::vector<std::string> LocaleParts(const std::string& locale) {
    std::string l = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::vector<std::string> parts;
    size_t begin = 0;
    // The `<=` lets an empty string yield one empty part, so callers may use front() unchecked.
    // For "zh_tw" the parts end at 2 and 5, then begin is 6 and the loop stops.
    while (begin <= l.size()) {
        const size_t end = std::min(l.find_first_of("_-", begin), l.size());
        parts.push_back(l.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

bool HasPart(const std::vector<std::string>& parts, std::initializer_list<const char*> wanted) {
    // Part 0 is the language itself, so the search for scripts and regions starts after it.
    for (size_t i = 1; i < parts.size(); ++i)
        for (const char* w : wanted)
            if (parts[i] == w) return true;
    return false;
}

// Chinese by script tag first, then by region; a bare "zh" names no script.
std::string ChineseVariety(const std::vector<std::string>& parts) {
    // Scripts are tested before regions because a locale can carry both: "zh_Hans_HK" is
    // simplified, although "hk" alone means traditional.
    if (HasPart(parts, {"hant"})) return "ChineseTraditional";
    if (HasPart(parts, {"hans"})) return "ChineseSimplified";
    if (HasPart(parts, {"tw", "hk", "mo"})) return "ChineseTraditional";
    if (HasPart(parts, {"cn", "sg"})) return "ChineseSimplified";
    return "Chinese";
}

// Codes are compared with the lowercased first part of a locale, so they must be written in lower
// case.
struct NamedLanguage {
    const char* code;
    const char* name;
};

// Languages the game has no texts for keep their own English name, so the game can tell them apart
// (and shows them English).
constexpr NamedLanguage kOtherLanguages[] = {
    {"ar", "Arabic"}, {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"es", "Spanish"}, {"fi", "Finnish"}, {"fr", "French"},    {"he", "Hebrew"},  {"hi", "Hindi"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ko", "Korean"}, {"ms", "Malay"},
    {"nb", "Norwegian"}, {"nl", "Dutch"}, {"pl", "Polish"},    {"ro", "Romanian"}, {"ru", "Russian"},
    {"sv", "Swedish"}, {"th", "Thai"},   {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

constexpr const char* kGameLanguageNames[] = {"English", "Chinese", "ChineseSimplified", "ChineseTraditional",
                                              "Japanese", "Portuguese"};

bool IsGameLanguageName(const std::string& name) {
    for (const char* known : kGameLanguageNames)
        if (name == known) return true;
    return false;
}
}  // namespace

std::string LanguageFromLocale(const std::string& locale) {
    const std::string lower = Lower(locale);
    // Full names are matched first and come back in the table's spelling, so "JAPANESE" gives
    // "Japanese".
    for (const char* name : kGameLanguageNames)
        if (lower == Lower(name)) return name;
    const std::vector<std::string> parts = LocaleParts(locale);
    const std::string& language = parts.front();
    if (language.empty() || language == "c" || language == "posix" || language == "en") return "English";
    if (language == "zh") return ChineseVariety(parts);
    if (language == "ja") return "Japanese";
    if (language == "pt") return "Portuguese";
    for (const auto& other : kOtherLanguages)
        if (language == other.code) return other.name;
    // An unknown locale comes back unchanged. SetLanguageOverride relies on this, since such a
    // text is not among the game's language names.
    return locale;
}

const char* LanguageOverrideChoices() {
    return "English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Portuguese "
           "(or en, zh_CN, zh_TW, ja, pt)";
}

bool SetLanguageOverride(const std::string& name) {
    // "C" reads as English for a locale, but it names no language the player asked for.
    const std::string lower = Lower(name);
    // The name is mapped first and the result checked: "ja" becomes "Japanese" and passes, "de"
    // becomes "German" and fails. An empty name maps to "English" and passes, so the empty string
    // is stored, which DeviceLanguage takes as no override.
    const bool known = lower != "c" && lower != "posix" && IsGameLanguageName(LanguageFromLocale(name));
    g_languageOverride = known ? name : "English";
    return known;
}

std::string DeviceLanguage() {
    if (!g_languageOverride.empty()) return LanguageFromLocale(g_languageOverride);
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable is skipped, so LC_ALL="" still lets LANG decide.
        if (v && *v) return LanguageFromLocale(v);
    }
    return "English";
}

std::string DeviceUniqueIdentifier() {
    if (!g_deviceId.empty()) return g_deviceId;
    const fs::path file = fs::path(DataFolder()) / "device_id";
    {
        std::ifstream in(file);
        std::string id;
        // Only a stored word of exactly 32 characters is accepted; with anything else, a new
        // identifier is generated and the file is overwritten.
        if (in >> id && id.size() == 32) return g_deviceId = id;
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    std::ofstream out(file, std::ios::trunc);
    out << id << "\n";
    if (!out) log::Error("Cannot store the device identifier in " + file.string());
    // The identifier is remembered even when storing it failed, so it stays the same for the rest
    // of this run.
    return g_deviceId = id;
}

// Setting an empty handler brings back the desktop route in OpenURL.
void SetOpenUrlHandler(std::function<void(const std::string&)> handler) { g_openUrl = std::move(handler); }

void OpenURL(const std::string& url) {
    log::Info("Open URL " + url);
    // Only web, mail and app-store addresses leave the game, whoever opens them; anything else
    // could open local files or run something.
    if (!(StartsWith(url, "https://") || StartsWith(url, "http://") || StartsWith(url, "mailto:") ||
          StartsWith(url, "market://"))) {
        // The prefixes are compared with case, so an address starting with "HTTPS:" ends here too.
        log::Warning("Refusing to open a non-web address");
        return;
    }
    if (g_openUrl) {
        g_openUrl(url);
        return;
    }
    // Without an X11 or Wayland display there is no desktop to show a browser on, so the request
    // ends after being logged.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    // The address is passed as one argument, never through a shell.
    pid_t pid = 0;
    // The argument list must end with a null pointer. The casts only satisfy the signature of
    // posix_spawnp.
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        waitpid(pid, &status, WNOHANG);
    }
}

void SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }
int TargetFrameRate() { return g_targetFrameRate; }

bool IsNetworkReachable() { return true; }

}  // namespace sf::os
