/*
 * Builds a Bullet hinge from the frames of Joint::Frames, turned so that Bullet's hinge axis falls
 * on the joint's own, with limits only on request.
 */
#include "platform/engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/engine/Fields.h"
#include "platform/engine/physics/BulletMath.h"

namespace sf {

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody* b) const {
    btTransform fa, fb;
    Frames(a, b, &fa, &fb, vec::Up);
    // Bullet hinges turn about the frames' z axis; ours turn about `axis` (the frames' x).
    const btTransform toZ(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    // A +90 degree turn about y carries the new z onto the old x. Multiplying on the right turns
    // the frame in place, so the anchor does not move.
    fa = fa * toZ;
    fb = fb * toZ;
    std::unique_ptr<btHingeConstraint> hinge =
        b ? std::make_unique<btHingeConstraint>(a, *b, fa, fb) : std::make_unique<btHingeConstraint>(a, fa);
    if (useLimits) hinge->setLimit(glm::radians(lowerLimit), glm::radians(upperLimit));
    return hinge;
}

void HingeJoint::Load(const Fields& f) {
    Joint::Load(f);
    f.Get("useLimits", useLimits);
    f.Get("lowerLimit", lowerLimit);
    f.Get("upperLimit", upperLimit);
}

}  // namespace sf
