#pragma once
// The game's additions to the player's input (the framework's MobileInput): while an input is
// enabled it follows the look sensitivity chosen in the settings ("ON_SENSITIVITY_VALUE_CHANGED_EVENT"
// on the bus), and scene controls can fire through it from outside. Installed once, onto the
// input's enable / disable hooks, so the framework's class stays the framework's.
#include "platform/engine/Math.h"
#include "platform/fps/HookList.h"

namespace sf::fps {
class MobileInput;
}

class MobileInputAdditions {
public:
    static constexpr const char* kSensitivityLog = "OnSensitivityValueChanged ";

    // Hooks every player input, now and later; calling it again changes nothing.
    static void Install();
    static void Uninstall();

    // Sets the input's sideways look sensitivity; the vertical one comes from the aim settings.
    static void OnSensitivityValueChanged(sf::fps::MobileInput& input, float value);
    // Tries the player's fire once, then tries to start interacting.
    static void Fire_FromOut(sf::fps::MobileInput& input);

private:
    static void Subscribe(sf::fps::MobileInput& input);
    static void Unsubscribe(sf::fps::MobileInput& input);
    // Invert-Y, the zoomed sensitivity and the aim assist on the frame's look turn.
    static void ShapeLook(sf::fps::MobileInput& input, sf::Vector2& look);

    static inline sf::fps::HookToken enabledToken_ = 0;
    static inline sf::fps::HookToken disabledToken_ = 0;
    static inline sf::fps::HookToken shapeToken_ = 0;
};
