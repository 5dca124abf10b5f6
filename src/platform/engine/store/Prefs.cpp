/*
 * Forwards the settings calls to a single store held in g_store. Open replaces that store and
 * Close destroys it; Store makes one with the default constructor when none is held, so a read or
 * write after Close opens a store again instead of failing.
 */
#include "platform/engine/store/Prefs.h"

#include <memory>

namespace sf {
namespace {
std::unique_ptr<SettingsStore> g_store;
}

void Prefs::Open(const std::string& pathOrFolder) {
    g_store.reset();  // the old connection closes before the new file is opened
    g_store = std::make_unique<SettingsStore>(pathOrFolder);
}

void Prefs::Close() { g_store.reset(); }

bool Prefs::IsOpen() { return g_store != nullptr; }

SettingsStore& Prefs::Store() {
    if (!g_store) g_store = std::make_unique<SettingsStore>();
    // The reference is valid only until the next Open or Close, so a SettingsBatch built on it
    // must end before either is called.
    return *g_store;
}

int Prefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string Prefs::GetString(std::string_view key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
void Prefs::Flush() { Store().Flush(); }

}  // namespace sf
