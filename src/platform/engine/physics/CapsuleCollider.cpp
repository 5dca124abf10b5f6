/*
 * Loads the capsule's fields and leaves the geometry to a CapsuleShape made from them.
 */
#include "platform/engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/Fields.h"

namespace sf {

Collider::ShapeKey CapsuleCollider::Key() const {
    // The direction belongs in the key because it picks a different Bullet shape even when radius
    // and height stay the same; the last two slots are unused.
    return {center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0, 0};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const { return Shape().Create(scale); }

void CapsuleCollider::Load(const Fields& f) {
    Collider::Load(f);
    f.Get("center", center);
    f.Get("radius", radius);
    f.Get("height", height);
    f.Get("direction", direction);
}

Vector3 CapsuleCollider::ClosestPointOnShape(const Vector3& q, const Vector3& scale) const {
    return Shape().ClosestPoint(q, scale);
}

}  // namespace sf
