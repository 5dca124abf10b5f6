#pragma once
// One hit of a ray, sphere or line cast.
#include "platform/engine/Math.h"

namespace sf {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
    Rigidbody* rigidbody = nullptr;
    // The hit collider's transform (empty when nothing was hit).
    Transform* transform() const;
};

}  // namespace sf
