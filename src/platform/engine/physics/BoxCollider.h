/*
 * A box-shaped collider whose centre and size are given before the object's scale is applied.
 */
#pragma once
#include "platform/engine/physics/Collider.h"

namespace sf {

class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    // Full side lengths; the shape code halves them after scaling.
    Vector3 size{1, 1, 1};

    ShapeKey Key() const override;
    Vector3 Center() const override { return center; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

protected:
    void Load(const Fields& f) override;
    Vector3 ClosestPointOnShape(const Vector3& q, const Vector3& scale) const override;
};

}  // namespace sf
