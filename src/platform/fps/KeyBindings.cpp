/*
 * Holds one table of action to key for the whole process, filled from the defaults on first use
 * and changed by Bind and ResetAll. Defaults() supplies the action list, its order and the initial
 * keys, so the actions that can be rebound are exactly the ones listed there.
 */
#include "platform/fps/KeyBindings.h"

#include <map>
#include <utility>

#include "platform/engine/window/KeyNames.h"
#include "platform/fps/MobileInput.h"

namespace sf::fps {
namespace {

const std::vector<std::pair<std::string, std::string>>& Defaults() {
    static const std::vector<std::pair<std::string, std::string>> defaults = {
        {moves::kForward, keys::kW},         {moves::kBack, keys::kS},        {moves::kLeft, keys::kA},
        {moves::kRight, keys::kD},           {buttons::kReload, keys::kR},    {buttons::kJump, keys::kSpace},
        {buttons::kCrouch, keys::kC},        {buttons::kRun, keys::kLeftShift}, {buttons::kInteract, "f"},
        {buttons::kSetNextWeapon, keys::kE}, {buttons::kSetPrevWeapon, keys::kQ}, {moves::kGrenade, keys::kG},
    };
    return defaults;
}

// A map sorted by name serves the lookups; the display order comes from the vector in Defaults()
// instead.
std::map<std::string, std::string>& Bound() {
    static std::map<std::string, std::string> bound = [] {
        std::map<std::string, std::string> m;
        for (const auto& [action, key] : Defaults()) m[action] = key;
        return m;
    }();
    return bound;
}

}  // namespace

const std::vector<std::string>& KeyBindings::Actions() {
    static const std::vector<std::string> actions = [] {
        std::vector<std::string> a;
        for (const auto& [action, key] : Defaults()) a.push_back(action);
        return a;
    }();
    return actions;
}

std::string KeyBindings::DefaultKey(const std::string& action) {
    for (const auto& [a, key] : Defaults())
        if (a == action) return key;
    return {};
}

std::string KeyBindings::KeyOf(const std::string& action) {
    const auto it = Bound().find(action);
    return it == Bound().end() ? std::string{} : it->second;
}

void KeyBindings::Bind(const std::string& action, const std::string& key) {
    auto& bound = Bound();
    const auto it = bound.find(action);
    // MobileInput reads Escape directly as pause, so an action bound to it would fire together
    // with pause.
    if (it == bound.end() || key.empty() || key == keys::kEscape) return;
    // This swap must come before the assignment below, while it->second is still the old key. From
    // the defaults, binding reload to kC gives crouch kR.
    for (auto& [other, otherKey] : bound)
        if (other != action && otherKey == key) otherKey = it->second;
    it->second = key;
}

void KeyBindings::ResetAll() {
    for (const auto& [action, key] : Defaults()) Bound()[action] = key;
}

}  // namespace sf::fps
