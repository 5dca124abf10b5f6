#pragma once
// The on-screen button of a level. It answers the player's input by its object name ("Attack",
// "Reload", "Jump", ...): while enabled its held / went-down / went-up answers sit in the input's
// three tables under that name. Every touch it takes is handed to the level's look pad first,
// so the finger on the fire button also turns the view.
#include <string>

#include "platform/fps/HookList.h"
#include "platform/touch/TouchJoystickButton.h"

class TouchButton : public sf::touch::TouchJoystickButton {
public:
    void RegisterInputCallBacks();
    void UnRegisterCallBack();

    bool OnButtonHoldAction(const std::string& action, bool hold) const;
    bool OnButtonDownAction(const std::string& action, bool hold) const;
    bool OnButtonUpAction(const std::string& action, bool hold) const;

    void OnPointerDown(sf::PointerEventData& data) override;
    void OnPointerUp(sf::PointerEventData& data) override;
    void OnPointerExit(sf::PointerEventData& data) override;
    void OnBeginDrag(sf::PointerEventData& data) override;
    void OnDrag(sf::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Whether this live button stands for `action`.
    bool Answers(const std::string& action) const;

    std::string registeredName_;
    sf::fps::HookToken heldToken_ = 0, downToken_ = 0, upToken_ = 0;
};
