#pragma once
// What a shooter asks the projectile factory for: one projectile of a template, placed and
// turned, carrying the shot's damage.
#include <string>

#include "platform/engine/Math.h"

namespace sf::fps {

class Shooter;

struct ProjectileRequest {
    std::string templatePath;
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float damage = 0.0f;
    Shooter* shooter = nullptr;
};

}  // namespace sf::fps
