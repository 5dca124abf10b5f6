#pragma once
// The base of the joints between two bodies: this object's Rigidbody and connectedBody (or the
// world when empty). The constraint exists while both bodies are in the world.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class btTypedConstraint;
class btRigidBody;

namespace sf {

class Rigidbody;

class Joint : public Component {
public:
    Vector3 anchor{0, 0, 0};  // in this object's local space
    Vector3 axis{1, 0, 0};    // in this object's local space

    Rigidbody* connectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody* body);

    // --- used by the physics world ---
    // Builds the constraint between the two bodies (b null: fixed to the world).
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b) const = 0;
    Rigidbody* ownBody() const;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    // The frames of the joint in both bodies' spaces (btTransform*): x along axis, y as near to
    // `secondary` as x allows.
    void Frames(btRigidBody& a, btRigidBody* b, void* frameA, void* frameB, const Vector3& secondary) const;

private:
    Ref<Rigidbody> connected_;
};

}  // namespace sf
