#pragma once
// The walk stick: a base area with a knob child. The finger that pressed the base drags the
// knob, which follows it within `radius` (reference pixels) of the base's centre; the knob's
// offset gives the axes "Horizontal" and "Vertical" (-1..1), with a dead zone around the
// centre rescaled so the axes still reach 1. Letting go puts the knob back.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/touch/TouchControl.h"

namespace sf {
class RectTransform;
}

namespace sf::touch {

class TouchWalkStick : public TouchControl,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IDragHandler {
public:
    float radius = 60.0f;
    float deadZone = 0.15f;  // fraction of the radius
    std::string knobName = "Knob";
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    bool HasAxis(const std::string& name) const override { return name == horizontalAxis || name == verticalAxis; }
    float AxisValue(const std::string& name) const override;
    Vector2 Axes() const { return axes_; }
    bool IsTouched() const { return touched_; }

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Follow(Vector2 screenPoint);
    void Reset();

    Ref<RectTransform> knob_;
    bool touched_ = false;
    int pointerId_ = 0;
    Vector2 axes_{0, 0};
};

}  // namespace sf::touch
