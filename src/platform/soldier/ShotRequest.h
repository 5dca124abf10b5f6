#pragma once
// What a soldier's gun asks the game's factory for: one bullet, or one muzzle flash.
#include <string>

#include "platform/engine/Math.h"

namespace sf {
class GameObject;
class Transform;
}  // namespace sf

namespace sf::soldier {

struct ShotRequest {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};        // unit length; the aim error is already in it
    Quaternion rotation{1, 0, 0, 0};   // looking along direction
    float damage = 0.0f;
    GameObject* owner = nullptr;       // the shooting soldier's root object
    std::string templatePath;          // bullet or muzzle-flash template
    Transform* attachTo = nullptr;     // muzzle flash: the muzzle it sits on
    float lifeTime = 0.0f;             // muzzle flash: seconds before it goes back
};

}  // namespace sf::soldier
