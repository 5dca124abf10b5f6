#pragma once
// A capsule moved by Move(motion) with swept collision rather than by the simulation: it slides
// along walls, climbs steps up to stepOffset, does not walk up slopes steeper than slopeLimit,
// and is stopped by walls. It sees only colliders its layer collides with and passes through
// triggers (which still fire for it).
#include "platform/engine/physics/CapsuleShape.h"
#include "platform/engine/physics/Collider.h"

namespace sf {

enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves by `motion` (world units this call) and answers which sides were touched.
    int Move(const Vector3& motion);
    // Moves at `speed` per second on the ground plane plus gravity; answers isGrounded.
    bool SimpleMove(const Vector3& speed);
    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    int collisionFlags() const { return flags_; }
    // Actual velocity of the last Move.
    Vector3 velocity() const { return velocity_; }

    ShapeKey Key() const override;
    Vector3 Center() const override { return center; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

protected:
    void Load(const Fields& f) override;
    Vector3 ClosestPointOnShape(const Vector3& q, const Vector3& scale) const override;

private:
    CapsuleShape Shape() const { return {radius, height, 1}; }
    int flags_ = kCollidedNone;
    Vector3 velocity_{0, 0, 0};
    float fallSpeed_ = 0.0f;
};

}  // namespace sf
