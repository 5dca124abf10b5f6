#pragma once
// Wall-clock laps in milliseconds for the frame's figures (phases, passes, steps): a steady
// clock, so a changed system time never shows as a long frame.
#include <chrono>

namespace sf {

using SteadyTime = std::chrono::steady_clock::time_point;

inline SteadyTime SteadyNow() { return std::chrono::steady_clock::now(); }

inline double MsBetween(SteadyTime start, SteadyTime end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Milliseconds from `start` to now.
inline double MsSince(SteadyTime start) { return MsBetween(start, SteadyNow()); }

// Milliseconds since `last`, which then moves on to now: one call per phase of a frame.
inline double Lap(SteadyTime& last) {
    const SteadyTime now = SteadyNow();
    const double ms = MsBetween(last, now);
    last = now;
    return ms;
}

}  // namespace sf
