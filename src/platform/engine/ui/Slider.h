#pragma once
// A value between minValue and maxValue set by dragging along the slider's rect. The fill
// rect's and the handle's anchors follow the value so the renderer needs no slider logic.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace sf {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetRange(float minValue, float maxValue);
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamped to the range and rounded when wholeNumbers; onValueChanged runs when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void Load(const Fields& f) override;
    void Awake() override;

private:
    void Set(float v, bool notify);
    float Constrain(float v) const;
    void SetFromPointer(const PointerEventData& data);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    std::string fillPath_, handlePath_;  // from templates, below the slider
};

}  // namespace sf
