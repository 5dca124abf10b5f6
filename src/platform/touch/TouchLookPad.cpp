/*
 * Follows one finger and turns its movement into a per-frame delta that the axes read. Pointer
 * down records the starting point, Update measures from the last point and raises the move hooks,
 * and EndTouch closes the touch whether it ends by up, by exit or by a pointer that is no longer
 * down. Events from other fingers are ignored while one is held.
 */
#include "platform/touch/TouchLookPad.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ui/EventSystem.h"

namespace sf::touch {

void TouchLookPad::Load(const Fields& f) {
    f.Get("scale", scale);
    f.Get("enableSwipeOut", enableSwipeOut);
    f.Get("horizontalAxis", horizontalAxis);
    f.Get("verticalAxis", verticalAxis);
}

float TouchLookPad::AxisValue(const std::string& name) const {
    if (name == horizontalAxis) return delta_.x * scale;
    if (name == verticalAxis) return delta_.y * scale;
    return 0.0f;
}

void TouchLookPad::OnPointerDown(PointerEventData& data) {
    if (touched_) return;
    touched_ = true;
    moving_ = false;
    pointerId_ = data.pointerId;
    // Starting from the press point keeps the first delta from jumping across from where the
    // previous touch ended.
    last_ = data.CanvasPosition();
    delta_ = Vector2(0, 0);
    onPointerDown.Call(data);
}

void TouchLookPad::OnPointerUp(PointerEventData& data) {
    if (!touched_ || data.pointerId != pointerId_) return;
    EndTouch();
    onPointerUp.Call(data);
}

void TouchLookPad::OnPointerExit(PointerEventData& data) {
    if (!touched_ || data.pointerId != pointerId_) return;
    // The exit hook runs before the touch ends and still sees IsTouched as true; the up hook runs
    // after EndTouch and sees false.
    onPointerExit.Call(data);
    if (!enableSwipeOut) EndTouch();
}

// Movement is measured every frame from the pointer itself; drags only say it is moving.
void TouchLookPad::OnBeginDrag(PointerEventData&) {}
void TouchLookPad::OnDrag(PointerEventData&) {}

void TouchLookPad::OnDisable() {
    TouchControl::OnDisable();
    touched_ = moving_ = false;
    delta_ = Vector2(0, 0);
}

void TouchLookPad::Update() {
    // Zeroed first, so the early return below leaves the axes at rest.
    delta_ = Vector2(0, 0);
    if (!touched_) return;
    const auto* events = Engine::Get().FindSystem<EventSystem>();
    const PointerEventData* pointer = events ? events->Pointer(pointerId_) : nullptr;
    if (!pointer || !events->IsPointerDown(pointerId_)) {
        EndTouch();
        return;
    }
    const Vector2 now = pointer->CanvasPosition();
    // A finger going from x 100 to 112 gives a delta of 12, which AxisValue reports as 1.2 at
    // scale 0.1.
    delta_ = now - last_;
    last_ = now;
    const bool moved = delta_.x != 0.0f || delta_.y != 0.0f;
    if (moved && !moving_) {
        moving_ = true;
        onMoveStart.Call(delta_);
    }
    if (moved) onMove.Call(delta_);
    if (!moved && moving_) {
        moving_ = false;
        onMoveEnd.Call();
    }
}

void TouchLookPad::EndTouch() {
    // Pairs a move start with its end when the finger lifts while still moving.
    if (moving_) onMoveEnd.Call();
    touched_ = moving_ = false;
    delta_ = Vector2(0, 0);
}

}  // namespace sf::touch
