#include "platform/engine/physics/Joint.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/PhysicsWorldImpl.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sf {

void Joint::SetConnectedBody(Rigidbody* body) {
    connected_ = body;
    // Re-join: the world builds the constraint anew with the new partner.
    if (PhysicsWorld* w = PhysicsWorld::Find(); w && IsActiveAndEnabled()) {
        w->Remove(*this);
        w->Add(*this);
    }
}

Rigidbody* Joint::ownBody() const { return GetComponent<Rigidbody>(); }

// Frame A sits at the anchor with its x axis along `axis`; frame B is the same place seen from
// the connected body (or the world), so the joint starts at rest in the pose it is made in.
void Joint::Frames(btRigidBody& a, btRigidBody* b, void* frameA, void* frameB, const Vector3& secondary) const {
    const Vector3 scale = WorldPose(*transform()).scale;
    const Vector3 x = SafeNormalize(axis, vec::Right);
    Vector3 helper = SafeNormalize(secondary, vec::Up);
    if (std::abs(glm::dot(helper, x)) > 0.99f) helper = std::abs(x.y) < 0.9f ? vec::Up : vec::Right;
    const Vector3 z = glm::normalize(glm::cross(x, helper));
    const Vector3 y = glm::cross(z, x);
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    btTransform& fa = *static_cast<btTransform*>(frameA);
    btTransform& fb = *static_cast<btTransform*>(frameB);
    fa = btTransform(basis, ToBt(anchor * scale));
    const btTransform world = a.getWorldTransform() * fa;
    fb = b ? b->getWorldTransform().inverse() * world : world;
}

void Joint::Load(const Fields& f) {
    f.Get("anchor", anchor);
    f.Get("axis", axis);
}

void Joint::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Joint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

}  // namespace sf
