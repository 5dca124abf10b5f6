/*
 * Turns a joint's axis, swing axis and degree limits into a Bullet cone-twist constraint, placed
 * by the frames that Joint::Frames works out for the two bodies.
 */
#include "platform/engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/engine/Fields.h"
#include "platform/engine/physics/BulletMath.h"

namespace sf {

std::unique_ptr<btTypedConstraint> CharacterJoint::CreateConstraint(btRigidBody& a, btRigidBody* b) const {
    btTransform fa, fb;
    Frames(a, b, &fa, &fb, swingAxis);
    // Bullet's twist is symmetric: turn both frames to the middle of the twist range.
    const float mid = glm::radians((lowTwistLimit + highTwistLimit) * 0.5f);
    // Bullet takes twist as plus or minus one span, so this is half the width of the range: -20 to
    // 70 degrees is 90 wide and gives 45.
    const float twistSpan = glm::radians(std::abs(highTwistLimit - lowTwistLimit) * 0.5f);
    const btTransform turn(btQuaternion(btVector3(1, 0, 0), mid));
    fa = fa * turn;
    fb = fb * turn;
    std::unique_ptr<btConeTwistConstraint> joint =
        b ? std::make_unique<btConeTwistConstraint>(a, *b, fa, fb) : std::make_unique<btConeTwistConstraint>(a, fa);
    // Bullet's first span limits swing about the frame's z and its second swing about y, the axis
    // nearest swingAxis; hence swing2Limit comes first.
    joint->setLimit(glm::radians(std::abs(swing2Limit)), glm::radians(std::abs(swing1Limit)), twistSpan);
    return joint;
}

void CharacterJoint::Load(const Fields& f) {
    Joint::Load(f);
    f.Get("swingAxis", swingAxis);
    f.Get("lowTwistLimit", lowTwistLimit);
    f.Get("highTwistLimit", highTwistLimit);
    f.Get("swing1Limit", swing1Limit);
    f.Get("swing2Limit", swing2Limit);
}

}  // namespace sf
