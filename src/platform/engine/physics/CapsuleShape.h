#pragma once
// Capsule geometry shared by CapsuleCollider and CharacterController.
#include <memory>

#include "platform/engine/Math.h"

class btCollisionShape;
class btCapsuleShape;

namespace sf {

struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;  // end to end, including both caps
    int direction = 1;    // 0 X, 1 Y, 2 Z

    // World-size radius and half the distance between the cap centres for an object scale.
    float ScaledRadius(const Vector3& scale) const;
    float ScaledHalfSegment(const Vector3& scale) const;
    Vector3 Axis() const;
    std::unique_ptr<btCapsuleShape> Create(const Vector3& scale) const;
    Vector3 ClosestPoint(const Vector3& q, const Vector3& scale) const;
};

}  // namespace sf
