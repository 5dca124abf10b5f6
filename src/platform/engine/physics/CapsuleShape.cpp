/*
 * Scales a capsule to world size and derives its Bullet shape and closest points from the same
 * radius and segment.
 */
#include "platform/engine/physics/CapsuleShape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace sf {

Vector3 CapsuleShape::Axis() const {
    Vector3 a(0, 0, 0);
    a[std::clamp(direction, 0, 2)] = 1;
    return a;
}

float CapsuleShape::ScaledRadius(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    const int d = std::clamp(direction, 0, 2);
    // The larger of the two cross-axis scales keeps the section round: along Y, radius 0.5 with
    // scale (2, 1, 3) gives 1.5.
    return radius * std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
}

float CapsuleShape::ScaledHalfSegment(const Vector3& scale) const {
    const float along = height * std::abs(scale[std::clamp(direction, 0, 2)]);
    // A capsule shorter than its two caps becomes a sphere: height 2 with that radius gives 1 -
    // 1.5, held at 0.
    return std::max(along * 0.5f - ScaledRadius(scale), 0.0f);
}

std::unique_ptr<btCapsuleShape> CapsuleShape::Create(const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    const float segment = ScaledHalfSegment(scale) * 2.0f;
    switch (std::clamp(direction, 0, 2)) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, segment);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, segment);
        // Bullet's plain capsule lies along Y.
        default: return std::make_unique<btCapsuleShape>(r, segment);
    }
}

Vector3 CapsuleShape::ClosestPoint(const Vector3& q, const Vector3& scale) const {
    const Vector3 axis = Axis();
    const float half = ScaledHalfSegment(scale);
    const Vector3 onSegment = axis * std::clamp(glm::dot(q, axis), -half, half);
    const Vector3 out = q - onSegment;
    const float r = ScaledRadius(scale);
    const float d = glm::length(out);
    // Points inside are returned unchanged. The division is reached only when d exceeds r, so d is
    // not zero there.
    return d <= r ? q : onSegment + out * (r / d);
}

}  // namespace sf
