#pragma once
// Operating-system services: the persistent data folder, the device language and unique
// identifier, opening addresses, quitting, the requested frame rate.
#include <functional>
#include <string>

namespace sf::os {

// The persistent data folder: --data-dir when given, else $XDG_DATA_HOME/sevenfront,
// else ~/.local/share/sevenfront. Created on first use.
const std::string& DataFolder();
void SetDataFolder(const std::string& path);

// The device language as a system language name: "English", "Chinese" (no script named),
// "ChineseSimplified", "ChineseTraditional", "Japanese", "Portuguese", or another language's English
// name ("Korean"). --lang overrides it; otherwise it comes from LC_ALL / LC_MESSAGES / LANG, the
// first one set, as the system itself picks the language of messages.
std::string DeviceLanguage();
// Overrides the device language with one of the game's language names or a locale of one of them
// (case does not matter); an empty name clears the override. Answers false for anything else and
// overrides with English instead.
bool SetLanguageOverride(const std::string& name);
// The names SetLanguageOverride accepts, as one line for a message.
const char* LanguageOverrideChoices();
// Maps a locale ("zh_TW.UTF-8", "pt_BR", "ja") or a language name to the language name above.
std::string LanguageFromLocale(const std::string& locale);

// A random identifier generated on first use and kept in the data folder.
std::string DeviceUniqueIdentifier();

// Opens a web or mail address in the user's browser (desktop) or hands it to the handler
// (headless runs and tests); any other address is refused and logged.
void OpenURL(const std::string& url);
void SetOpenUrlHandler(std::function<void(const std::string&)> handler);

void SetTargetFrameRate(int fps);
int TargetFrameRate();

// Whether any network is reachable (the desktop build always answers true).
bool IsNetworkReachable();

}  // namespace sf::os
