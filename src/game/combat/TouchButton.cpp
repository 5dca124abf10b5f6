/*
 * Makes a screen button answer the input's button tables while it also feeds the look pad.
 * Enabling adds three callbacks under the object's name and disabling takes them out; the
 * callbacks check the action's name and read the inherited press state. Presses, releases and
 * exits go to the pad and then to the base class, while drags go to the pad alone.
 */
#include "game/combat/TouchButton.h"

#include "game/session/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/fps/MobileInput.h"

namespace {

using sf::fps::MobileInput;

// The level's look pad, when a level manager and its pad exist.
sf::GameObject* LookPad() {
    // Looked up on every call, so no pointer to an earlier level's pad is kept.
    GameManager* manager = GameManager::Instance.Get();
    return manager ? manager->_lookPad.Get() : nullptr;
}

// Runs the call on every component of the pad that implements Handler, and does nothing without a
// pad. The caller must name Handler, since it cannot be deduced from a generic lambda.
template <class Handler, class Call>
void ToLookPad(Call call) {
    if (sf::GameObject* pad = LookPad())
        for (Handler* handler : pad->GetComponents<Handler>()) call(*handler);
}

}  // namespace

void TouchButton::OnEnable() {
    TouchJoystickButton::OnEnable();
    RegisterInputCallBacks();
}

void TouchButton::OnDisable() {
    // Undoes OnEnable in reverse order: the callbacks leave the tables before the base class shuts
    // down.
    UnRegisterCallBack();
    TouchJoystickButton::OnDisable();
}

void TouchButton::RegisterInputCallBacks() {
    // Drops any earlier registration first; otherwise a second call would overwrite its tokens and
    // leave those callbacks in the tables for good.
    UnRegisterCallBack();
    // Removal needs the name used here, even if the object is renamed in the meantime.
    registeredName_ = gameObject()->Name();
    // A table without this name's key takes nothing (Append answers 0).
    heldToken_ = MobileInput::HeldButtons().Append(
        registeredName_, [this](const std::string& a, bool h) { return OnButtonHoldAction(a, h); });
    downToken_ = MobileInput::DownButtons().Append(
        registeredName_, [this](const std::string& a, bool h) { return OnButtonDownAction(a, h); });
    upToken_ = MobileInput::UpButtons().Append(
        registeredName_, [this](const std::string& a, bool h) { return OnButtonUpAction(a, h); });
}

void TouchButton::UnRegisterCallBack() {
    // A zero token means that table took no callback, so there is nothing to remove from it.
    if (heldToken_) MobileInput::HeldButtons().Remove(registeredName_, heldToken_);
    if (downToken_) MobileInput::DownButtons().Remove(registeredName_, downToken_);
    if (upToken_) MobileInput::UpButtons().Remove(registeredName_, upToken_);
    // Cleared so that a repeated call does nothing.
    heldToken_ = downToken_ = upToken_ = 0;
}

bool TouchButton::Answers(const std::string& action) const {
    // Compares the object's present name, not registeredName_, so a renamed button stops answering
    // to its old name.
    return IsActiveAndEnabled() && gameObject()->Name() == action;
}

bool TouchButton::OnButtonHoldAction(const std::string& action, bool) const {
    return Answers(action) && isOnPress;
}

bool TouchButton::OnButtonDownAction(const std::string& action, bool) const {
    return Answers(action) && axisState == sf::touch::AxisState::Down;
}

bool TouchButton::OnButtonUpAction(const std::string& action, bool) const {
    return Answers(action) && axisState == sf::touch::AxisState::Up;
}

void TouchButton::OnPointerDown(sf::PointerEventData& data) {
    // Pad and button receive the same event object, so a change the pad makes to it reaches the
    // button.
    ToLookPad<sf::IPointerDownHandler>([&](auto& pad) { pad.OnPointerDown(data); });
    TouchJoystickButton::OnPointerDown(data);
}

void TouchButton::OnPointerUp(sf::PointerEventData& data) {
    ToLookPad<sf::IPointerUpHandler>([&](auto& pad) { pad.OnPointerUp(data); });
    TouchJoystickButton::OnPointerUp(data);
}

void TouchButton::OnPointerExit(sf::PointerEventData& data) {
    ToLookPad<sf::IPointerExitHandler>([&](auto& pad) { pad.OnPointerExit(data); });
    TouchJoystickButton::OnPointerExit(data);
}

// Drags only turn the view; the button itself does nothing with them.
void TouchButton::OnBeginDrag(sf::PointerEventData& data) {
    ToLookPad<sf::IBeginDragHandler>([&](auto& pad) { pad.OnBeginDrag(data); });
}

void TouchButton::OnDrag(sf::PointerEventData& data) {
    ToLookPad<sf::IDragHandler>([&](auto& pad) { pad.OnDrag(data); });
}
