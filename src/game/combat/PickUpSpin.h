#pragma once
// Turns a pick-up's model about the vertical axis so it catches the player's eye.
#include "platform/engine/Component.h"

class PickUpSpin : public sf::Component {
public:
    float degreesPerSecond = 90.0f;

protected:
    void Load(const sf::Fields& f) override;
    void Update() override;
};
