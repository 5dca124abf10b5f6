#pragma once
// One portion of damage as the framework hands it around.
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace sf::fps {

enum class DamageType { Bullet, Explosion, Melee, Fall, Hazard };

struct DamageRecord {
    float amount = 0.0f;
    Transform* source = nullptr;  // the object credited with the damage (may be null)
    DamageType type = DamageType::Bullet;
};

}  // namespace sf::fps
