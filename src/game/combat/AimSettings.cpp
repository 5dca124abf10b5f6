#include "game/combat/AimSettings.h"

#include <algorithm>

#include "platform/engine/store/Prefs.h"

AimSettings AimSettings::Load() {
    AimSettings s;
    if (sf::Prefs::HasKey(kVertical)) s.vertical = std::max(0.0f, sf::Prefs::GetFloat(kVertical, 0.0f));
    s.zoom = std::clamp(sf::Prefs::GetFloat(kZoom, kDefaultZoom), 0.0f, 1.0f);
    s.invertY = sf::Prefs::GetInt(kInvertY, 0) != 0;
    s.aimAssist = sf::Prefs::GetInt(kAimAssist, 0) != 0;
    return s;
}

void AimSettings::Save() const {
    if (vertical >= 0.0f) sf::Prefs::SetFloat(kVertical, vertical);
    sf::Prefs::SetFloat(kZoom, zoom);
    sf::Prefs::SetInt(kInvertY, invertY ? 1 : 0);
    sf::Prefs::SetInt(kAimAssist, aimAssist ? 1 : 0);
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

sf::Vector2 AimSettings::Shape(sf::Vector2 look, bool zoomed, bool overEnemy) const {
    if (invertY) look.y = -look.y;
    if (zoomed) look *= std::max(zoom, kMinSensitivity);
    if (aimAssist && overEnemy) look *= kAssistSlowdown;
    return look;
}
