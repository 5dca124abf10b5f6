#pragma once
// The look pad: an area where a sliding finger turns the view. Its axes "Mouse X" and
// "Mouse Y" are how far the finger moved since the last frame (reference pixels) times `scale`;
// they read 0 when the finger rests or no finger is on the pad. It follows one finger at a
// time. With the swipe-out setting off, a finger leaving the pad ends its touch; with it on the
// pad keeps following the finger anywhere. Other controls may hand it their touches (a fire
// button that also aims) by calling its pointer handlers. The game hooks the pointer-down, up
// and exit, and the move start / move / move end callbacks.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/fps/HookList.h"
#include "platform/touch/TouchControl.h"

namespace sf::touch {

class TouchLookPad : public TouchControl,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler {
public:
    float scale = 0.1f;
    bool enableSwipeOut = false;
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";

    fps::HookList<PointerEventData&> onPointerDown;
    fps::HookList<PointerEventData&> onPointerUp;
    fps::HookList<PointerEventData&> onPointerExit;
    fps::HookList<Vector2> onMoveStart;
    fps::HookList<Vector2> onMove;
    fps::HookList<> onMoveEnd;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    bool HasAxis(const std::string& name) const override { return name == horizontalAxis || name == verticalAxis; }
    float AxisValue(const std::string& name) const override;
    bool IsTouched() const { return touched_; }
    int PointerId() const { return pointerId_; }

protected:
    void Load(const Fields& f) override;
    void OnDisable() override;
    void Update() override;

private:
    void EndTouch();

    bool touched_ = false;
    bool moving_ = false;
    int pointerId_ = 0;
    Vector2 last_{0, 0};   // canvas point of the finger at the last frame
    Vector2 delta_{0, 0};  // canvas pixels moved this frame
};

}  // namespace sf::touch
