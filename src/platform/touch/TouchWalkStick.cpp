/*
 * Turns the position of one finger into a knob offset and a pair of axis values. Pointer down,
 * drag and Update all feed Follow, which does the geometry, and Reset brings knob and axes back to
 * the centre on release, on disable or when the pointer is no longer down. Follow works from the
 * absolute position, so running it several times in a frame does no harm.
 */
#include "platform/touch/TouchWalkStick.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace sf::touch {

void TouchWalkStick::Load(const Fields& f) {
    f.Get("radius", radius);
    f.Get("deadZone", deadZone);
    f.Get("knobName", knobName);
    f.Get("horizontalAxis", horizontalAxis);
    f.Get("verticalAxis", verticalAxis);
}

void TouchWalkStick::Awake() {
    // Without a knob the stick still gives its axes; just nothing is drawn moving.
    if (Transform* knob = transform()->Find(knobName)) knob_ = knob->gameObject()->GetComponent<RectTransform>();
}

float TouchWalkStick::AxisValue(const std::string& name) const {
    if (name == horizontalAxis) return axes_.x;
    if (name == verticalAxis) return axes_.y;
    return 0.0f;
}

void TouchWalkStick::OnPointerDown(PointerEventData& data) {
    if (touched_) return;
    touched_ = true;
    pointerId_ = data.pointerId;
    // Pressing off-centre deflects the stick at once, before any drag.
    Follow(data.position);
}

void TouchWalkStick::OnDrag(PointerEventData& data) {
    if (touched_ && data.pointerId == pointerId_) Follow(data.position);
}

void TouchWalkStick::OnPointerUp(PointerEventData& data) {
    if (touched_ && data.pointerId == pointerId_) Reset();
}

void TouchWalkStick::OnDisable() {
    TouchControl::OnDisable();
    Reset();
}

// The finger is followed every frame, also below the drag threshold.
void TouchWalkStick::Update() {
    if (!touched_) return;
    const auto* events = Engine::Get().FindSystem<EventSystem>();
    const PointerEventData* pointer = events ? events->Pointer(pointerId_) : nullptr;
    if (!pointer || !events->IsPointerDown(pointerId_)) {
        Reset();
        return;
    }
    Follow(pointer->position);
}

void TouchWalkStick::Follow(Vector2 screenPoint) {
    auto* base = GetComponent<RectTransform>();
    // The radius is a divisor further down, so zero or less is turned away here.
    if (!base || radius <= 0.0f) return;
    // Local points have the pivot at the origin; measure from the rect's centre.
    Vector2 offset = base->ScreenToLocal(screenPoint) - base->rect().Center();
    if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
    // The knob is placed before the dead zone applies, so it follows the finger even while the
    // axes read 0.
    if (RectTransform* knob = knob_.Get()) knob->SetAnchoredPosition(offset);
    const Vector2 raw = offset / radius;
    const float length = glm::length(raw);
    // With radius 60 and dead zone 0.15, an offset of 30 has length 0.5 and gives (0.5 - 0.15) /
    // 0.85, about 0.41; the full 60 gives 1. The tests also keep a zero length and a dead zone of
    // 1 out of the divisions.
    axes_ = length <= deadZone || deadZone >= 1.0f ? Vector2(0, 0) : raw / length * ((length - deadZone) / (1.0f - deadZone));
}

void TouchWalkStick::Reset() {
    touched_ = false;
    axes_ = Vector2(0, 0);
    if (RectTransform* knob = knob_.Get()) knob->SetAnchoredPosition(Vector2(0, 0));
}

}  // namespace sf::touch
