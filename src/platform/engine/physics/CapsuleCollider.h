/*
 * A capsule-shaped collider that holds the unscaled fields and delegates its geometry to
 * CapsuleShape.
 */
#pragma once
#include "platform/engine/physics/CapsuleShape.h"
#include "platform/engine/physics/Collider.h"

namespace sf {

class CapsuleCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    // End to end with both caps: the defaults leave 1.0 between the cap centres.
    float height = 2.0f;
    int direction = 1;  // axis of the capsule: 0 X, 1 Y, 2 Z

    ShapeKey Key() const override;
    Vector3 Center() const override { return center; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

protected:
    void Load(const Fields& f) override;
    Vector3 ClosestPointOnShape(const Vector3& q, const Vector3& scale) const override;

private:
    // Built anew on each call, so it follows changes to the fields.
    CapsuleShape Shape() const { return {radius, height, direction}; }
};

}  // namespace sf
