#pragma once
// One running tween as the TweenSystem keeps it: timing, loops, the value it drives and its
// callbacks. Scripts hold a Tween handle, never the record.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace sf::tween {

using TweenId = std::uint64_t;

enum class LoopType {
    Restart,  // every round runs from the start value to the end value
    Yoyo,     // rounds alternate: forth, back, forth...
};

struct TweenRecord {
    TweenId id = 0;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // rounds in all; -1 runs without end
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;

    const void* target = nullptr;          // what KillAll(target) matches
    std::weak_ptr<const char> link;        // the tween dies silently with this object
    bool linked = false;

    std::function<void()> captureStart;    // reads the start value when the first round begins
    std::function<void(float)> apply;      // writes the value for an eased progress
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    double elapsed = 0;                    // seconds since the first round began
    bool started = false;
    bool killed = false;
};

}  // namespace sf::tween
