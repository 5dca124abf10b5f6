/*
 * Turns the box's fields and the object's scale into a Bullet shape, a shape key and a
 * closest-point answer.
 */
#include "platform/engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/Fields.h"

namespace sf {

Collider::ShapeKey BoxCollider::Key() const { return {center.x, center.y, center.z, size.x, size.y, size.z, 0, 0}; }

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    const Vector3 half = glm::abs(size * scale) * 0.5f;
    // Thin boxes keep a margin of a quarter of their smallest side, so they stay boxes.
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    const float smallest = std::min({half.x, half.y, half.z});
    // The value compared is a half side: a box 0.1 thick has 0.05 and gets a margin of 0.0125. At
    // 0.16 a quarter equals Bullet's default margin of 0.04, so thicker boxes keep that.
    if (smallest < 0.16f) box->setMargin(std::max(smallest * 0.25f, 0.001f));
    return box;
}

void BoxCollider::Load(const Fields& f) {
    Collider::Load(f);
    f.Get("center", center);
    f.Get("size", size);
}

Vector3 BoxCollider::ClosestPointOnShape(const Vector3& q, const Vector3& scale) const {
    // The absolute value keeps -half below half when the object is mirrored by a negative scale.
    const Vector3 half = glm::abs(size * scale) * 0.5f;
    return glm::clamp(q, -half, half);
}

}  // namespace sf
