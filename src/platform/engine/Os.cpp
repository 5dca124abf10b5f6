#include "platform/engine/Os.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/sevenfront";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/sevenfront";
    return "./sevenfront-data";
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

const std::string& DataFolder() {
    if (g_dataFolder.empty()) g_dataFolder = DefaultDataFolder();
    std::error_code ec;
    fs::create_directories(g_dataFolder, ec);
    return g_dataFolder;
}

void SetDataFolder(const std::string& path) {
    g_dataFolder = path;
    g_deviceId.clear();
}

std::string LanguageFromLocale(const std::string& locale) {
    std::string l;
    for (char c : locale) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (l == "english" || StartsWith(l, "en")) return "English";
    if (l == "chinesesimplified") return "ChineseSimplified";
    if (l == "chinesetraditional") return "ChineseTraditional";
    if (l == "japanese" || StartsWith(l, "ja")) return "Japanese";
    if (l == "portuguese" || StartsWith(l, "pt")) return "Portuguese";
    if (StartsWith(l, "zh")) {
        // Taiwan, Hong Kong and Macau write traditional characters; so does the "Hant" script tag.
        if (l.find("tw") != std::string::npos || l.find("hk") != std::string::npos ||
            l.find("mo") != std::string::npos || l.find("hant") != std::string::npos)
            return "ChineseTraditional";
        return "ChineseSimplified";
    }
    if (l == "chinese") return "ChineseSimplified";
    if (StartsWith(l, "de")) return "German";
    if (StartsWith(l, "fr")) return "French";
    if (StartsWith(l, "es")) return "Spanish";
    if (StartsWith(l, "ru")) return "Russian";
    if (StartsWith(l, "ko")) return "Korean";
    if (l.empty() || l == "c" || l == "posix") return "English";
    return locale;
}

void SetLanguageOverride(const std::string& name) { g_languageOverride = name; }

std::string DeviceLanguage() {
    if (!g_languageOverride.empty()) return LanguageFromLocale(g_languageOverride);
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            std::string s(v);
            s = s.substr(0, s.find(':'));
            return LanguageFromLocale(s);
        }
    }
    return "English";
}

std::string DeviceUniqueIdentifier() {
    if (!g_deviceId.empty()) return g_deviceId;
    const fs::path file = fs::path(DataFolder()) / "device_id";
    {
        std::ifstream in(file);
        std::string id;
        if (in >> id && id.size() == 32) return g_deviceId = id;
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    std::ofstream out(file, std::ios::trunc);
    out << id << "\n";
    if (!out) log::Error("Cannot store the device identifier in " + file.string());
    return g_deviceId = id;
}

void SetOpenUrlHandler(std::function<void(const std::string&)> handler) { g_openUrl = std::move(handler); }

void OpenURL(const std::string& url) {
    log::Info("Open URL " + url);
    // Only web and mail addresses leave the game, whoever opens them; anything else could open
    // local files or run something.
    if (!(StartsWith(url, "https://") || StartsWith(url, "http://") || StartsWith(url, "mailto:"))) {
        log::Warning("Refusing to open a non-web address");
        return;
    }
    if (g_openUrl) {
        g_openUrl(url);
        return;
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    // The address is passed as one argument, never through a shell.
    pid_t pid = 0;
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
