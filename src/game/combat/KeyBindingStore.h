#pragma once
// The player's own desktop keys, kept in the settings store under "KeyBinding_" and the action
// name; loaded into the framework's key bindings when the player's input comes alive.
#include <string>

class KeyBindingStore {
public:
    static constexpr const char* kKeyPrefix = "KeyBinding_";

    static void Load();
    // Binds and stores; the action that lost the key to it is stored with its new key as well.
    static void Bind(const std::string& action, const std::string& key);
    static void ResetAll();
};
