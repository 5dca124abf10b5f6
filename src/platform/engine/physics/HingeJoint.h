#pragma once
// A hinge about `axis` through `anchor`, optionally limited (degrees).
#include "platform/engine/physics/Joint.h"

namespace sf {

class HingeJoint : public Joint {
public:
    bool useLimits = false;
    float lowerLimit = -45.0f;
    float upperLimit = 45.0f;

    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b) const override;

protected:
    void Load(const Fields& f) override;
};

}  // namespace sf
