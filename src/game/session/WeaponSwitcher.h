#pragma once
// A scene helper for controls wired to a weapon slot: asks the player to wield weapon `index`.
#include "platform/engine/Component.h"

class WeaponSwitcher : public sf::Component {
public:
    // `index` is the weapon's 0-based position among the player's weapons.
    bool OnWeaponSwitch(int index);

protected:
    bool OnMessage(std::string_view name, const std::any& argument) override;
};
