/*
 * Keeps a constrained value and mirrors it into the anchors of the fill and handle. Pointer input
 * becomes a 0..1 fraction of the track, then a value, and passes through Set like other runtime
 * changes. Set stores the value and updates the anchors before it notifies, so listeners read the
 * new state. Load writes the value directly, without notifying, and Awake brings the anchors in
 * line.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFields.h"
#include "platform/engine/ui/UiPaths.h"

namespace sf {
namespace {
int AxisOf(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom ? 1 : 0; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Re-applies the stored value, which may now lie outside the range; listeners hear of it only
    // if it changes.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::Constrain(float v) const {
    // The limits may come in either order, but Clamp needs the lower one first.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    const bool changed = v != value_;
    value_ = v;
    // Needed even for an unchanged value: 5 in a range of 0..10 sits at 0.5, but after SetRange(0,
    // 20) at 0.25.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would make the interpolation divide by zero.
    return minValue_ == maxValue_ ? 0.0f : InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue_, maxValue_, Clamp01(t))); }

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    // The track is the area the handle or fill moves in; the slider itself when neither is set.
    RectTransform* track = GetComponent<RectTransform>();
    if (handleRect && handleRect->ParentRect()) track = handleRect->ParentRect();
    else if (fillRect && fillRect->ParentRect()) track = fillRect->ParentRect();
    if (!track) return;
    const int axis = AxisOf(direction);
    const UiRect r = track->rect();
    const float length = r.Size()[axis];
    if (length <= 0) return;
    // Local points are measured from the pivot, hence the minus r.min: on a track 200 long with
    // pivot 0.5, local 50 gives (50 + 100) / 200 = 0.75, or 0.25 when reversed. Points beyond the
    // ends are limited in SetNormalizedValue.
    float t = (track->ScreenToLocal(data.position)[axis] - r.min[axis]) / length;
    if (Reversed(direction)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

// Drags use the pointer's absolute position, so no drag state is kept.
void Slider::OnBeginDrag(PointerEventData& data) { SetFromPointer(data); }
void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const float t = Reversed(direction) ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        // The fill grows from the starting edge: at 0.3 it spans 0..0.3, or 0.7..1 when reversed.
        if (Reversed(direction)) fill->anchorMin[axis] = t;
        else fill->anchorMax[axis] = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        // Equal anchors pin the handle to one point along the track, so its length there comes
        // from its sizeDelta alone.
        handle->anchorMin[axis] = handle->anchorMax[axis] = t;
    }
}

void Slider::Awake() {
    Selectable::Awake();
    if (!fillRect) fillRect = FindRelativeComponent<RectTransform>(*transform(), fillPath_);
    if (!handleRect) handleRect = FindRelativeComponent<RectTransform>(*transform(), handlePath_);
    UpdateVisuals();
}

void Slider::Load(const Fields& f) {
    Selectable::Load(f);
    f.Get("minValue", minValue_);
    f.Get("maxValue", maxValue_);
    f.Get("wholeNumbers", wholeNumbers_);
    GetEnum(f, "direction",
            {{"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
             {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom}},
            direction);
    // Read after the limits and wholeNumbers, because Constrain uses them.
    value_ = Constrain(f.Float("value", value_));
    f.Get("fillRect", fillPath_);
    f.Get("handleRect", handlePath_);
}

}  // namespace sf
