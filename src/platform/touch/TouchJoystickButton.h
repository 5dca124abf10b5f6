#pragma once
// The package's on-screen button. A touch goes Down (the update it arrived in), then Press
// while held, then Up (the update after release), then None; Down and Up each last exactly one
// frame's updates, and the state moves on at the end of the frame so every script sees them
// whatever its update order. A touch pressed and released within one frame still shows Down
// for that frame and Up for the next.
//
// Pointer down is taken when the button is activated and not touched yet; pointer up and
// pointer exit only for the pointer that pressed it (exit only while in Press and with the
// swipe-out setting off: a finger that slides off then lets go of the button). A finger that
// lifts while the button missed its up (another control held the touch) releases it too.
// The pointer handlers are virtual so a game can extend the button (forwarding touches
// elsewhere before the button's own handling).
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/fps/HookList.h"
#include "platform/touch/TouchControl.h"

namespace sf {
class Image;
}

namespace sf::touch {

enum class AxisState { None = 0, Down = 1, Press = 2, Up = 3 };

class TouchJoystickButton : public TouchControl,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public IBeginDragHandler,
                            public IDragHandler {
public:
    bool isActivated = true;
    bool enableSwipeOut = false;  // a finger sliding off a held button keeps it held
    bool enableSwipeIn = false;   // a finger dragging in from another control presses it
    std::string axisName;         // the axis it feeds; its object name when empty
    std::string pressedSprite;    // shown while touched; empty keeps the normal picture
    Color pressedColor{0.8f, 0.8f, 0.8f, 1.0f};

    AxisState axisState = AxisState::None;
    float axisValue = 0.0f;
    bool isOnPress = false;
    bool isOnTouch = false;
    int pointerId = -1;
    // A control whose drag this button took over when a finger slid in; it gets the up too.
    Ref<GameObject> previousDragObject;

    fps::HookList<TouchJoystickButton&> onDown;
    fps::HookList<TouchJoystickButton&, float> onPress;
    fps::HookList<TouchJoystickButton&> onUp;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    bool HasAxis(const std::string& name) const override { return name == AxisName(); }
    float AxisValue(const std::string&) const override { return axisValue; }
    const std::string& AxisName() const;

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Press(const PointerEventData& data);
    void Release(PointerEventData* data);
    void ShowPressed(bool pressed);

    bool releasePending_ = false;
    std::shared_ptr<Texture> normalSprite_;
    Color normalColor_{1, 1, 1, 1};
    Image* image_ = nullptr;
};

}  // namespace sf::touch
