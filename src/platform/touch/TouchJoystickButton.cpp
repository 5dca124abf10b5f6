/*
 * Turns pointer events into a small state machine that scripts can poll or hook. Press and Release
 * change the touch flags and call the hooks at once, while LateUpdate alone moves Down to Press
 * and Up to None, after the frame's updates have seen them. Update catches a lifted finger whose
 * up event never arrived, and a button entered by a swipe passes its up back to the control the
 * drag began on.
 */
#include "platform/touch/TouchJoystickButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"

namespace sf::touch {

void TouchJoystickButton::Load(const Fields& f) {
    f.Get("isActivated", isActivated);
    f.Get("enableSwipeOut", enableSwipeOut);
    f.Get("enableSwipeIn", enableSwipeIn);
    f.Get("axisName", axisName);
    f.Get("pressedSprite", pressedSprite);
    f.Get("pressedColor", pressedColor);
}

void TouchJoystickButton::Awake() {
    image_ = GetComponent<Image>();
    if (image_) {
        normalSprite_ = image_->sprite();
        normalColor_ = image_->color;
    }
}

const std::string& TouchJoystickButton::AxisName() const {
    return axisName.empty() ? gameObject()->Name() : axisName;
}

void TouchJoystickButton::OnPointerDown(PointerEventData& data) {
    if (!isActivated || isOnTouch) return;
    Press(data);
}

void TouchJoystickButton::Press(const PointerEventData& data) {
    pointerId = data.pointerId;
    axisValue = 0.0f;
    axisState = AxisState::Down;
    // A second press in the same frame cancels the Up still owed to the first, so LateUpdate goes
    // on to Press.
    releasePending_ = false;
    isOnPress = false;
    isOnTouch = true;
    axisValue = 1.0f;
    onDown.Call(*this);
    ShowPressed(true);
}

void TouchJoystickButton::OnPointerUp(PointerEventData& data) {
    if (!isOnTouch || data.pointerId != pointerId) return;
    Release(&data);
}

void TouchJoystickButton::OnPointerExit(PointerEventData& data) {
    if (!isOnTouch || data.pointerId != pointerId) return;
    // An exit during the Down frame is ignored; the touch then ends through pointer up or the
    // check in Update.
    if (axisState == AxisState::Press && !enableSwipeOut) Release(&data);
}

void TouchJoystickButton::OnPointerEnter(PointerEventData& data) {
    // Swipe-in: a finger dragging another control slides onto this button and presses it.
    if (!enableSwipeIn || !isActivated || isOnTouch || !data.dragging) return;
    GameObject* dragged = data.pointerDrag.Get();
    if (!dragged || dragged == gameObject()) return;
    // Remembered so that Release can send this control the up for the finger that slid away from
    // it.
    previousDragObject = dragged;
    Press(data);
}

void TouchJoystickButton::OnBeginDrag(PointerEventData&) {}
void TouchJoystickButton::OnDrag(PointerEventData&) {}

void TouchJoystickButton::Release(PointerEventData* data) {
    isOnPress = false;
    isOnTouch = false;
    // Released in the frame it was pressed: Down stays for this frame, Up follows.
    if (axisState == AxisState::Down)
        releasePending_ = true;
    else
        axisState = AxisState::Up;
    // The value drops at once, so after a quick tap it is already 0 while the state still shows
    // Down.
    axisValue = 0.0f;
    onUp.Call(*this);
    ShowPressed(false);
    if (GameObject* previous = previousDragObject.Get()) {
        // Cleared before the handlers run, so a release they trigger in turn cannot send the up a
        // second time.
        previousDragObject.Reset();
        PointerEventData up = data ? *data : PointerEventData{};
        // Release from Update has no event to copy, so the up carries only the pointer id, which
        // the receiver needs to match it to its own touch.
        if (!data) up.pointerId = pointerId;
        for (auto* handler : previous->GetComponents<IPointerUpHandler>()) handler->OnPointerUp(up);
    }
}

void TouchJoystickButton::OnDisable() {
    // The base call takes the button off the live list; an override that skips it would leave a
    // disabled button feeding its axis.
    TouchControl::OnDisable();
    if (isOnTouch) ShowPressed(false);
    axisState = AxisState::None;
    axisValue = 0.0f;
    isOnPress = isOnTouch = releasePending_ = false;
    previousDragObject.Reset();
}

void TouchJoystickButton::Update() {
    // A finger that lifted while another control had its up still lets go of this button.
    if (isOnTouch) {
        const auto* events = Engine::Get().FindSystem<EventSystem>();
        if (events && !events->IsPointerDown(pointerId)) Release(nullptr);
    }
    if (axisState == AxisState::Press) onPress.Call(*this, axisValue);
}

void TouchJoystickButton::LateUpdate() {
    switch (axisState) {
        case AxisState::Down:
            // A tap pressed and released in frame 1 shows Down in frame 1, becomes Up here, and
            // reaches None at the end of frame 2. A held button becomes Press here instead, so
            // onPress starts in frame 2.
            if (releasePending_) {
                releasePending_ = false;
                axisState = AxisState::Up;
            } else {
                axisState = AxisState::Press;
                isOnPress = true;
            }
            break;
        case AxisState::Up:
            axisState = AxisState::None;
            isOnPress = false;
            break;
        default: break;
    }
}

void TouchJoystickButton::ShowPressed(bool pressed) {
    if (!image_) return;
    if (pressed) {
        if (!pressedSprite.empty()) image_->SetSpritePath(pressedSprite);
        image_->color = pressedColor;
    } else {
        image_->SetSprite(normalSprite_);
        image_->color = normalColor_;
    }
}

}  // namespace sf::touch
