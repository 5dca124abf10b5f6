#pragma once
// A ball joint with a twist and a swing cone, for ragdoll limbs (a cone-twist constraint).
#include "platform/engine/physics/Joint.h"

namespace sf {

class CharacterJoint : public Joint {
public:
    Vector3 swingAxis{0, 1, 0};
    // Degrees.
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;

    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b) const override;

protected:
    void Load(const Fields& f) override;
};

}  // namespace sf
