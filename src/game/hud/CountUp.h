#pragma once
// The coin count-up of the results panel and the coin counters: from the value shown to the
// target in 50 steps. The step is worked out once, ceiling((to - from) / 50); each frame the shown
// value moves one step, or lands on the target when less than a step is left.
#include <cstdint>

class CountUp {
public:
    static constexpr int kSteps = 50;

    CountUp(int from, int to);

    // One frame: false once the shown value has reached the target (nothing changes then).
    bool Advance();
    int Shown() const { return shown_; }
    int Target() const { return to_; }

private:
    int shown_;
    int to_;
    std::int64_t step_;
};
