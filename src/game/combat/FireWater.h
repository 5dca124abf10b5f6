#pragma once
// A hazard zone (burning water): a player who walks into it takes enough damage to die.
#include "platform/engine/Component.h"

class FireWater : public sf::Component {
public:
    static constexpr float kHazardDamage = 100.0f;

protected:
    void OnTriggerEnter(sf::Collider& other) override;
};
