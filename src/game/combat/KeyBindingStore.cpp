/*
 * Keeps the framework's key bindings and the settings store in step, one stored entry per action.
 */
#include "game/combat/KeyBindingStore.h"

#include "platform/engine/store/Prefs.h"
#include "platform/fps/KeyBindings.h"

using sf::fps::KeyBindings;

void KeyBindingStore::Load() {
    // Defaults come first, so an action with no stored key gets its default and not a key left
    // from earlier.
    KeyBindings::ResetAll();
    for (const std::string& action : KeyBindings::Actions()) {
        const std::string key = sf::Prefs::GetString(kKeyPrefix + action);
        if (!key.empty()) KeyBindings::Bind(action, key);
    }
}

void KeyBindingStore::Bind(const std::string& action, const std::string& key) {
    KeyBindings::Bind(action, key);
    for (const std::string& a : KeyBindings::Actions()) sf::Prefs::SetString(kKeyPrefix + a, KeyBindings::KeyOf(a));
}

void KeyBindingStore::ResetAll() {
    KeyBindings::ResetAll();
    // Deleting the entries, rather than storing the defaults, makes the next Load fall back to
    // them.
    for (const std::string& a : KeyBindings::Actions()) sf::Prefs::DeleteKey(kKeyPrefix + a);
}
