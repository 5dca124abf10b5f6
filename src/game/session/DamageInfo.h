#pragma once
// One hit as the attacker hands it to an enemy's Health: how much, where it landed, how hard
// it pushes the body.
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class Collider;
}

class DamageInfo {
public:
    DamageInfo() = default;
    DamageInfo(float damage, sf::Collider* hit, sf::Vector3 force);

    float damage = 0.0f;
    // Normally one bone collider of the enemy's rig; may be empty.
    sf::Ref<sf::Collider> hit;
    sf::Vector3 force{0, 0, 0};
};
