#pragma once
// The game-wide settings: one open SettingsStore behind static calls, so every script reads
// and writes the same file. Used before Open, it opens the store in the data folder.
// Main thread only.
#include <string>
#include <string_view>

#include "platform/engine/store/SettingsStore.h"

namespace sf {

class Prefs {
public:
    // Opens the store at a folder or file path (see SettingsStore), closing any open one.
    static void Open(const std::string& pathOrFolder);
    static void Close();
    static bool IsOpen();
    // The open store, opened in the data folder on first use.
    static SettingsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Flush();
};

}  // namespace sf
