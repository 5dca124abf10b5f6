#pragma once
// What a pointer handler is told: which finger or mouse button, where (screen points, see
// UiScreen), how far it moved since the last event, where it went down, and which objects it
// pressed and is over.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// Pointer ids: touches are 0, 1, 2, ...; the mouse buttons are kMouseLeft, kMouseRight, kMouseMiddle.
inline constexpr int kMouseLeft = -1;
inline constexpr int kMouseRight = -2;
inline constexpr int kMouseMiddle = -3;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};       // screen point
    Vector2 delta{0, 0};          // screen pixels since the previous event of this pointer
    Vector2 pressPosition{0, 0};  // screen point where it went down
    Ref<GameObject> pointerPress;  // the object that took the down (and gets the up)
    Ref<GameObject> pointerEnter;  // the object the pointer is over
    Ref<GameObject> pointerDrag;   // the object that receives the drag events
    Ref<GameObject> pointerCurrentRaycast;  // the raycast target hit by this event
    bool dragging = false;
    bool eligibleForClick = false;
    PointerButton button = PointerButton::Left;
    // Set by a handler that took the event; for callers that want to know.
    bool used = false;

    bool IsTouch() const { return pointerId >= 0; }
    // The position in canvas reference pixels.
    Vector2 CanvasPosition() const;
    Vector2 CanvasDelta() const;
};

}  // namespace sf
