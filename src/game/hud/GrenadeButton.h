#pragma once
// The grenade button: a touch throws a grenade (when the player has one). Like the other
// buttons, the touch also goes to the look pad, so the thumb can keep aiming.
#include "game/combat/TouchButton.h"

class GrenadeButton : public TouchButton {
public:
    static constexpr const char* kPlayerTag = "Player";

    void OnPointerDown(sf::PointerEventData& data) override;
};
