#pragma once
// A physics body. Colliders on its object and on children without a body of their own move
// with it. Dynamic bodies are moved by the simulation, which writes their poses back to the
// transforms after each step; kinematic bodies follow their transforms.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class btRigidBody;

namespace sf {

struct BodyRecord;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Off: the body neither collides nor triggers (queries still see its colliders).
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    // On: while kinematic the body meets nothing in the simulation (no contacts, no triggers) and
    // is there for queries and controllers' sweeps alone, so moving it costs no search for pairs.
    // Animated hitboxes want this; once dynamic the body collides as any other. Its velocity reads
    // zero until it is set free, and then is the one it was being moved at.
    bool queriesOnlyWhileKinematic() const { return queriesOnlyWhileKinematic_; }
    void SetQueriesOnlyWhileKinematic(bool queriesOnly);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `center`, fading linearly to nothing at `radius`; `upwardsModifier` lifts
    // the point the push comes from, so bodies are thrown upward too.
    void AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Kinematic bodies move there through the next step; dynamic ones are placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // --- used by the physics world ---
    BodyRecord* record() const { return record_; }
    void SetRecord(BodyRecord* record);
    btRigidBody* body() const;
    // Settings changed since the world last applied them.
    bool SettingsDirty() const { return settingsDirty_; }
    void ApplySettings();

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    bool detectCollisions_ = true;
    bool queriesOnlyWhileKinematic_ = false;
    bool settingsDirty_ = true;
    BodyRecord* record_ = nullptr;
    // Values set before the body exists, applied when it is created.
    Vector3 pendingVelocity_{0, 0, 0};
    Vector3 pendingAngularVelocity_{0, 0, 0};
};

}  // namespace sf
