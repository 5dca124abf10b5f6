#pragma once
#include "platform/engine/physics/Collider.h"

namespace sf {

class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    ShapeKey Key() const override;
    Vector3 Center() const override { return center; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    // The radius in world units (scaled by the largest axis of the object's scale).
    float WorldRadius(const Vector3& scale) const;

protected:
    void Load(const Fields& f) override;
    Vector3 ClosestPointOnShape(const Vector3& q, const Vector3& scale) const override;
};

}  // namespace sf
