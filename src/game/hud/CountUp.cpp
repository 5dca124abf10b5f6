#include "game/hud/CountUp.h"

#include <cstdlib>

namespace {
// Ceiling of a / b for b > 0, also for negative a (a count that goes down).
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }
}  // namespace

// Worked out in 64 bits: a distance near the 32-bit limit must not wrap.
CountUp::CountUp(int from, int to)
    : shown_(from), to_(to), step_(CeilDiv(static_cast<std::int64_t>(to) - from, kSteps)) {}

bool CountUp::Advance() {
    if (shown_ == to_) return false;
    const std::int64_t left = static_cast<std::int64_t>(to_) - shown_;
    if (std::llabs(left) < std::llabs(step_) || step_ == 0) shown_ = to_;
    else shown_ = static_cast<int>(shown_ + step_);
    return true;
}
