/*
 * Keeps a body's settings and passes its motion on to the Bullet body in its record. A changed
 * setting is only stored, flagged and queued; ApplySettings hands the whole set to Bullet later,
 * when the world calls it. Velocities, forces and sleep act on the Bullet body at once. Without a
 * record, velocities wait in the pending fields until SetRecord, while forces are dropped.
 */
#include "platform/engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/physics/PhysicsWorldImpl.h"

namespace sf {
namespace {

// The game's drag slows a body by the factor 1/(1 + drag·dt) each step, about e^-drag per
// second; Bullet's damping is the fraction of speed lost per second.
float DampingFor(float drag) { return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }

}  // namespace

btRigidBody* Rigidbody::body() const { return record_ ? record_->body.get() : nullptr; }

// A fresh Bullet body knows none of our settings, so they are flagged for ApplySettings, and it
// starts with the velocities set while there was no record. Null just lets go of the record.
void Rigidbody::SetRecord(BodyRecord* record) {
    record_ = record;
    if (!record_) return;
    settingsDirty_ = true;
    record_->body->setLinearVelocity(ToBt(pendingVelocity_));
    record_->body->setAngularVelocity(ToBt(pendingAngularVelocity_));
}

// Without a record the flag is enough, as SetRecord raises it again on joining. Several changes
// between syncs can queue the same record more than once.
void Rigidbody::Changed() {
    settingsDirty_ = true;
    if (PhysicsWorld* w = record_ ? PhysicsWorld::Find() : nullptr) w->impl().pendingBodies.push_back(record_);
}

// The mass is kept above zero because Bullet takes a mass of 0 to mean a body that cannot be
// moved.
void Rigidbody::SetMass(float mass) { mass_ = std::max(mass, 1e-6f); Changed(); }
void Rigidbody::SetDrag(float drag) { drag_ = drag; Changed(); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = drag; Changed(); }
// The switches compare first, so setting the same value again queues nothing.
void Rigidbody::SetUseGravity(bool use) { if (use != useGravity_) { useGravity_ = use; Changed(); } }
void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    // Set free, it moves on as it was moved; forces added from now on add to that.
    if (!kinematic && record_ && record_->queriesOnly) GiveKinematicVelocity(*record_);
    isKinematic_ = kinematic;
    Changed();
}
void Rigidbody::SetFreezeRotation(bool freeze) { if (freeze != freezeRotation_) { freezeRotation_ = freeze; Changed(); } }
void Rigidbody::SetDetectCollisions(bool detect) { if (detect != detectCollisions_) { detectCollisions_ = detect; Changed(); } }
void Rigidbody::SetQueriesOnlyWhileKinematic(bool queriesOnly) {
    if (queriesOnly != queriesOnlyWhileKinematic_) { queriesOnlyWhileKinematic_ = queriesOnly; Changed(); }
}

// Called by the world while the body is out of Bullet's world, before it goes back in.
void Rigidbody::ApplySettings() {
    settingsDirty_ = false;
    btRigidBody& b = *record_->body;
    // Both flags are cleared because setMassProps marks a body of zero mass as static, so one that
    // was kinematic carries both.
    int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (isKinematic_) {
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        // Forced, here and below, because setActivationState will not take a body out of
        // DISABLE_DEACTIVATION; a body set free would otherwise never be able to fall asleep.
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // The velocities are left alone in this branch, so what the body was given before going
        // back into the world is kept.
        b.setCollisionFlags(flags);
        // With no shapes to work from, the inertia is the mass on each axis, for example (2, 2, 2)
        // for mass 2, so that torques can still turn the body.
        btVector3 inertia(0, 0, 0);
        if (record_->compound->getNumChildShapes() > 0)
            record_->compound->calculateLocalInertia(mass_, inertia);
        else
            inertia.setValue(mass_, mass_, mass_);
        b.setMassProps(mass_, inertia);
        b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }
    // setMassProps changes only the local inertia; this works out the world-space one from it and
    // the body's rotation.
    b.updateInertiaTensor();
    // Drag 0 gives damping 0 and drag 1 gives 1 - 1/e, about 0.63; negative drag counts as 0.
    b.setDamping(DampingFor(drag_), DampingFor(angularDrag_));
    b.setAngularFactor(freezeRotation_ ? 0.0f : 1.0f);
    // Bullet gives a dynamic body the world's gravity as it is added, unless this flag is set. A
    // flagged body keeps whatever gravity it last had, which is why it is zeroed below.
    b.setFlags(useGravity_ ? (b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (b.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    if (!useGravity_) b.setGravity(btVector3(0, 0, 0));
}

Vector3 Rigidbody::velocity() const { return record_ ? FromBt(record_->body->getLinearVelocity()) : pendingVelocity_; }

// A kinematic body moves by its transform, so its Bullet velocity is not touched.
void Rigidbody::SetVelocity(const Vector3& v) {
    pendingVelocity_ = v;
    if (!record_ || isKinematic_) return;
    record_->body->setLinearVelocity(ToBt(v));
    record_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return record_ ? FromBt(record_->body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    pendingAngularVelocity_ = w;
    if (!record_ || isKinematic_) return;
    record_->body->setAngularVelocity(ToBt(w));
    record_->body->activate(true);
}

// Answers with Bullet's place, which trails the transform until a sync has pushed a move across.
Vector3 Rigidbody::position() const {
    return record_ ? FromBt(record_->body->getWorldTransform().getOrigin()) : transform()->Position();
}

Quaternion Rigidbody::rotation() const {
    return record_ ? FromBt(record_->body->getWorldTransform().getRotation()) : transform()->Rotation();
}

// Force and Acceleration add up until the step uses them; Impulse and VelocityChange alter the
// velocity at once. Acceleration is multiplied by the mass to cancel Bullet's division: 3 on a
// body of mass 2 becomes a force of 6, which speeds it up by 3.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!record_ || isKinematic_) return;
    btRigidBody& b = *record_->body;
    switch (mode) {
        case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: b.applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + ToBt(force)); break;
    }
    b.activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!record_ || isKinematic_) return;
    btRigidBody& b = *record_->body;
    // Bullet wants the point relative to the centre of mass, in world axes; the longer the arm
    // across the force, the more spin it gives.
    const btVector3 arm = ToBt(position) - b.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: b.applyForce(ToBt(force), arm); break;
        case ForceMode::Acceleration: b.applyForce(ToBt(force * mass_), arm); break;
        case ForceMode::Impulse: b.applyImpulse(ToBt(force), arm); break;
        // Scaled by mass and sent as an impulse, so the velocity changes by exactly the given
        // vector and the arm still adds spin.
        case ForceMode::VelocityChange: b.applyImpulse(ToBt(force * mass_), arm); break;
    }
    b.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!record_ || isKinematic_) return;
    btRigidBody& b = *record_->body;
    switch (mode) {
        case ForceMode::Force: b.applyTorque(ToBt(torque)); break;
        case ForceMode::Acceleration: b.applyTorque(ToBt(torque * mass_)); break;
        case ForceMode::Impulse: b.applyTorqueImpulse(ToBt(torque)); break;
        case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + ToBt(torque)); break;
    }
    b.activate(true);
}

// The push fades linearly with distance: force 100 and radius 10 at distance 4 gives 60. A radius
// of 0 or less means no limit and no fading. It acts at the body's own origin, so it adds no spin.
void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!record_ || isKinematic_) return;
    const Vector3 at = position();
    const float distance = glm::length(at - center);
    if (radius > 0 && distance > radius) return;
    // Lowering the centre tilts the push upwards; the distance above is still measured from the
    // real centre. A body exactly at the lowered point is pushed straight up.
    const Vector3 from = center - vec::Up * upwardsModifier;
    const Vector3 direction = SafeNormalize(at - from, vec::Up);
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // Explosions act as one push: a Force over the step it lands in, like the other modes.
    AddForceAtPosition(direction * (force * falloff), at, mode);
}

// Only the transform is moved here; the world's sync carries it to Bullet.
void Rigidbody::MovePosition(const Vector3& p) {
    transform()->SetPosition(p);
    if (record_) record_->body->activate(true);
}

void Rigidbody::MoveRotation(const Quaternion& r) {
    transform()->SetRotation(r);
    if (record_) record_->body->activate(true);
}

void Rigidbody::Sleep() {
    if (!record_ || isKinematic_) return;
    // The velocities are cleared first so that the body does not resume its old motion when woken.
    record_->body->setLinearVelocity(btVector3(0, 0, 0));
    record_->body->setAngularVelocity(btVector3(0, 0, 0));
    record_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (record_) record_->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return record_ && !isKinematic_ && !record_->body->isActive(); }

// Fields are written without Changed(), so nothing is queued; values loaded before the body joins
// the world are taken up through SetRecord. The mass skips SetMass as well, hence the same lower
// limit at the end.
void Rigidbody::Load(const Fields& f) {
    f.Get("mass", mass_);
    f.Get("drag", drag_);
    f.Get("angularDrag", angularDrag_);
    f.Get("useGravity", useGravity_);
    f.Get("isKinematic", isKinematic_);
    f.Get("freezeRotation", freezeRotation_);
    f.Get("detectCollisions", detectCollisions_);
    f.Get("queriesOnlyWhileKinematic", queriesOnlyWhileKinematic_);
    mass_ = std::max(mass_, 1e-6f);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

// A body that is switched off comes back at rest (pooled objects are reused this way).
void Rigidbody::OnDisable() {
    // SetRecord copies the pending velocities into the next Bullet body, so old values left here
    // would set a reused object moving.
    pendingVelocity_ = vec::Zero;
    pendingAngularVelocity_ = vec::Zero;
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

}  // namespace sf
