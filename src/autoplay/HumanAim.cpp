/*
 * Keeps a spring velocity and an aim error from frame to frame: NewTarget throws a fresh error,
 * Settle moves its size toward a goal, and Turn integrates the spring and returns this frame's
 * step.
 */
#include "autoplay/HumanAim.h"

#include <algorithm>
#include <cmath>

#include "autoplay/ViewGeometry.h"
#include "platform/engine/Random.h"

namespace sf::autoplay {

void HumanAim::NewTarget() {
    errorDirection_ = SafeNormalize(Vector3(Random::InsideUnitCircle(), 0.0f), vec::Right);
    errorSize_ = tuning_.aimErrorStart * Random::Range(0.6f, 1.4f);
}

void HumanAim::Settle(float dt, float targetDegreesPerSecond) {
    const float goal = tuning_.aimErrorFloor + targetDegreesPerSecond * tuning_.trackingLag;
    errorSize_ += (goal - errorSize_) * (1.0f - std::exp(-dt / tuning_.aimSettleSeconds));
}

Vector2 HumanAim::Turn(Vector2 view, Vector2 wanted, float maxRate, float dt) {
    const Vector2 error{DeltaAngle(view.x, wanted.x), wanted.y - view.y};
    const float k = tuning_.turnStiffness;
    // Scaled by critical damping, 2*sqrt(k): from rest, a turnDamping below 1 overshoots, 1 or
    // more does not.
    const float c = 2.0f * tuning_.turnDamping * std::sqrt(k);
    velocity_ += (error * k - velocity_ * c) * dt;
    const float speed = glm::length(velocity_);
    if (speed > maxRate) velocity_ *= maxRate / speed;
    return velocity_ * dt;
}

}  // namespace sf::autoplay
