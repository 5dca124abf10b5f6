#pragma once
// What a collision callback receives: the other party and the first contact.
#include "platform/engine/Math.h"

namespace sf {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, if any
    GameObject* gameObject = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // points from the other collider toward the receiver
    Vector3 relativeVelocity{0, 0, 0};
    Transform* transform() const;
};

}  // namespace sf
