/*
 * Turns the map of control placements into JSON text and back, and keeps that text in the
 * preferences. Saving writes the figures as they are; the checks and limits are applied on
 * reading, in FromJson. Load, Save and Clear all take their key from StoreKey, so they work on the
 * same entry.
 */
#include "game/combat/TouchLayout.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Os.h"
#include "platform/engine/store/Prefs.h"

namespace {
// Falls back on a missing key, a value that is not a number, or a result that is not finite. The
// last test matters because std::clamp lets a NaN through.
float Finite(const nlohmann::json& j, const char* key, float fallback) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

ControlPlacement TouchLayout::Of(const std::string& control) const {
    const auto it = placements.find(control);
    return it == placements.end() ? ControlPlacement{} : it->second;
}

std::string TouchLayout::StoreKey() { return std::string(kKeyPrefix) + sf::os::DeviceUniqueIdentifier(); }

TouchLayout TouchLayout::Load() { return FromJson(sf::Prefs::GetString(StoreKey())); }

void TouchLayout::Save() const { sf::Prefs::SetString(StoreKey(), ToJson()); }

void TouchLayout::Clear() { sf::Prefs::DeleteKey(StoreKey()); }

std::string TouchLayout::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [name, p] : placements)
        j[name] = {{"x", p.offset.x}, {"y", p.offset.y}, {"scale", p.scale}, {"opacity", p.opacity}};
    return j.dump();
}

TouchLayout TouchLayout::FromJson(const std::string& text) {
    TouchLayout layout;
    // The false argument makes the parser return a discarded value instead of throwing, and that
    // value fails the object test below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return layout;
    for (const auto& [name, p] : j.items()) {
        // A malformed entry is dropped alone; the other controls keep their placements.
        if (!p.is_object()) continue;
        ControlPlacement placement;
        placement.offset = {Finite(p, "x", 0.0f), Finite(p, "y", 0.0f)};
        // A stored scale of 3 becomes 1.6 and one of 0.1 becomes 0.6. The offset has no such
        // limits.
        placement.scale = std::clamp(Finite(p, "scale", 1.0f), kMinScale, kMaxScale);
        placement.opacity = std::clamp(Finite(p, "opacity", 1.0f), kMinOpacity, 1.0f);
        layout.placements[name] = placement;
    }
    return layout;
}
