#pragma once
// One finger on the screen as the game reads it through Input.
#include "platform/engine/Math.h"

namespace sf {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       // screen point (origin lower-left, y up)
    Vector2 deltaPosition{0, 0};  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace sf
