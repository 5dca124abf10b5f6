/*
 * Links a collider to the physics world: enabling adds it, disabling removes it, and the record
 * set in between leads to its body and built shape. The geometric queries start from the
 * transform's current pose, so they follow a move the world has not yet taken in.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/PhysicsWorldImpl.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sf {

Rigidbody* Collider::attachedRigidbody() const {
    // Once there is a record it alone decides, and a null body in it means static; the parent
    // search serves only colliders without one.
    if (record_) return record_->body ? record_->body->rigidbody : nullptr;
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

int Collider::Layer() const { return gameObject() ? gameObject()->Layer() : 0; }

Bounds Collider::bounds() const {
    if (!gameObject()) return {};
    const Pose pose = WorldPose(*transform());
    btTransform where = ShapeTransform(pose, Center());
    std::unique_ptr<btCollisionShape> temporary;
    const btCollisionShape* shape = nullptr;
    // The built shape fits only while the recorded pose, scale included, equals the current one;
    // otherwise a temporary shape is made at today's scale.
    if (record_ && record_->shape && record_->pose == pose) {
        shape = record_->shape.get();
    } else {
        temporary = CreateShape(pose.scale);
        shape = temporary.get();
    }
    btVector3 lo, hi;
    shape->getAabb(where, lo, hi);
    // Bullet pads boxes by its collision margin; report the shape itself.
    const btScalar margin = shape->isConvex() ? shape->getMargin() : 0;
    const bool padded = shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (padded) {
        lo += btVector3(margin, margin, margin);
        hi -= btVector3(margin, margin, margin);
    }
    return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}

Vector3 Collider::ClosestPoint(const Vector3& p) const {
    if (!gameObject()) return p;
    const Pose pose = WorldPose(*transform());
    const Vector3 c = pose.position + pose.rotation * (Center() * pose.scale);
    // Only position and rotation are undone; scale stays in q because ClosestPointOnShape expects
    // the scaled frame.
    const Vector3 q = glm::inverse(pose.rotation) * (p - c);
    return c + pose.rotation * ClosestPointOnShape(q, pose.scale);
}

void Collider::Load(const Fields& f) { f.Get("isTrigger", isTrigger); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

}  // namespace sf
