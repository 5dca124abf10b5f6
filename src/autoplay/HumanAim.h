#pragma once
// A thumb turning the view: the view is pulled toward where the bot wants to look by a spring
// with some damping and a speed limit, so a quick turn overshoots a little and settles; the
// aim point itself is off by a few degrees on a new target, and the error shrinks while the
// target keeps still (the player is fine-tuning).
#include "autoplay/BotTuning.h"
#include "platform/engine/Math.h"

namespace sf::autoplay {

class HumanAim {
public:
    explicit HumanAim(const BotTuning& tuning) : tuning_(tuning) {}

    // A new target (or the old one reappearing): a fresh error of a few degrees.
    void NewTarget();
    // Fine-tuning: the error settles toward the floor, plus the lag of tracking a target that
    // crosses the view at this many degrees per second.
    void Settle(float dt, float targetDegreesPerSecond);
    // The current error, degrees (x yaw, y pitch).
    Vector2 Error() const { return errorDirection_ * errorSize_; }
    float ErrorSize() const { return errorSize_; }

    // This frame's turn in degrees (x yaw right, y pitch down) from the view toward the wanted
    // angles, never faster than maxRate degrees per second.
    Vector2 Turn(Vector2 view, Vector2 wanted, float maxRate, float dt);
    // Lets the thumb rest: no momentum left.
    void Stop() { velocity_ = {0, 0}; }

private:
    const BotTuning& tuning_;
    Vector2 velocity_{0, 0};
    Vector2 errorDirection_{1, 0};
    float errorSize_ = 0.0f;
};

}  // namespace sf::autoplay
