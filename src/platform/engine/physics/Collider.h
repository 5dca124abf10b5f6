#pragma once
// The base of every collider. A collider is static with the scene unless a Rigidbody sits on its
// object or a parent; then it moves with that body. Its object's layer is its collision layer.
// Shape fields (center, size, radius, ...) and isTrigger may be changed at any time: the world
// notices and rebuilds the shape at the next frame or step, or sooner when the collider moves.
#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/physics/Bounds.h"

class btCollisionShape;

namespace sf {

class Rigidbody;
struct ColliderRecord;

class Collider : public Component {
public:
    bool isTrigger = false;

    // The body this collider moves with (on its object or the nearest parent), or null.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as it is now.
    Bounds bounds() const;
    // The point on (or in) the collider nearest to p; p itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& p) const;
    int Layer() const;

    // --- used by the physics world ---
    // The numbers that describe the shape; when they change the shape is rebuilt.
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey Key() const = 0;
    // Offset of the shape from the object's origin, in the object's unscaled local frame.
    virtual Vector3 Center() const = 0;
    // The shape with the object's world scale applied, centred on its own origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    ColliderRecord* record() const { return record_; }
    void SetRecord(ColliderRecord* record) { record_ = record; }

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    // Nearest point of the shape to q; both in the shape's frame (rotated with the object, scaled,
    // origin at the shape's centre).
    virtual Vector3 ClosestPointOnShape(const Vector3& q, const Vector3& scale) const = 0;

private:
    ColliderRecord* record_ = nullptr;
};

}  // namespace sf
