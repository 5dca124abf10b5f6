/*
 * Gives a collider a ball shape whose world radius, shared by the physics shape and the
 * closest-point query, follows the largest scale axis.
 */
#include "platform/engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/Fields.h"

namespace sf {

Collider::ShapeKey SphereCollider::Key() const { return {center.x, center.y, center.z, radius, 0, 0, 0, 0}; }

float SphereCollider::WorldRadius(const Vector3& scale) const {
    // Mirrored axes count by size: radius 0.5 at scale (-3, 1, 2) gives 1.5.
    const Vector3 s = glm::abs(scale);
    return radius * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(WorldRadius(scale));
}

void SphereCollider::Load(const Fields& f) {
    Collider::Load(f);
    f.Get("center", center);
    f.Get("radius", radius);
}

Vector3 SphereCollider::ClosestPointOnShape(const Vector3& q, const Vector3& scale) const {
    const float r = WorldRadius(scale);
    const float d = glm::length(q);
    // A point at the centre returns here unchanged, before the division by d.
    return d <= r ? q : q * (r / d);
}

}  // namespace sf
