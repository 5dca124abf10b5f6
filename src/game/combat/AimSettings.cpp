/*
 * Reads and writes the aim preferences and applies them to look input. A change goes through
 * Apply, which stores the settings and then replaces the shared Current() object.
 */
#include "game/combat/AimSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/store/Prefs.h"

AimSettings AimSettings::Load() {
    AimSettings s;
    // A missing key keeps the negative default, which VerticalFor reads as "same as sideways".
    if (sf::Prefs::HasKey(kVertical)) s.vertical = std::max(0.0f, sf::Prefs::GetFloat(kVertical, 0.0f));
    s.zoom = std::clamp(sf::Prefs::GetFloat(kZoom, kDefaultZoom), 0.0f, 1.0f);
    s.invertY = sf::Prefs::GetInt(kInvertY, 0) != 0;
    s.aimAssist = sf::Prefs::GetInt(kAimAssist, 0) != 0;
    // Parsing without exceptions turns bad text into a value that is no object, so the scope map
    // stays empty.
    const nlohmann::json scopes = nlohmann::json::parse(sf::Prefs::GetString(kScopes), nullptr, false);
    if (scopes.is_object())
        for (const auto& [weapon, factor] : scopes.items())
            if (factor.is_number()) s.scopes[weapon] = std::clamp(factor.get<float>(), 0.0f, 1.0f);
    return s;
}

void AimSettings::Save() const {
    if (vertical >= 0.0f) sf::Prefs::SetFloat(kVertical, vertical);
    sf::Prefs::SetFloat(kZoom, zoom);
    sf::Prefs::SetInt(kInvertY, invertY ? 1 : 0);
    sf::Prefs::SetInt(kAimAssist, aimAssist ? 1 : 0);
    if (!scopes.empty()) sf::Prefs::SetString(kScopes, nlohmann::json(scopes).dump());
}

float AimSettings::ZoomFor(const std::string& weapon) const {
    const auto it = scopes.find(weapon);
    return it == scopes.end() ? zoom : it->second;
}

void AimSettings::SetZoom(const std::string& weapon, float factor) {
    // Starts from the stored settings, so unsaved changes in Current() are dropped by the Apply
    // below.
    AimSettings s = Load();
    (weapon.empty() ? s.zoom : s.scopes[weapon]) = factor;
    Apply(s);
}

AimSettings& AimSettings::Current() {
    static AimSettings current;
    return current;
}

void AimSettings::Apply(const AimSettings& settings) {
    settings.Save();
    Current() = settings;
}

float AimSettings::VerticalFor(float horizontal) const {
    return std::max(vertical < 0.0f ? horizontal : vertical, kMinSensitivity);
}

// A look of 10 with a scope factor of 0.3 and the assist on an enemy becomes 10 * 0.3 * 0.45 =
// 1.35.
sf::Vector2 AimSettings::Shape(sf::Vector2 look, bool zoomed, bool overEnemy, const std::string& weapon) const {
    if (invertY) look.y = -look.y;
    if (zoomed) look *= std::max(ZoomFor(weapon), kMinSensitivity);
    if (aimAssist && overEnemy) look *= kAssistSlowdown;
    return look;
}
