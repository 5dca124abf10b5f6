#pragma once
// The game's additions to the player's input (the framework's MobileInput): while an input is
// enabled it follows the look sensitivity chosen in the settings ("ON_SENSITIVITY_VALUE_CHANGED_EVENT"
// on the bus), and scene controls can fire through it from outside. Installed once, onto the
// input's enable / disable hooks, so the framework's class stays the framework's.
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

    // Sets the input's look sensitivity on both axes.
    static void OnSensitivityValueChanged(sf::fps::MobileInput& input, float value);
    // Tries the player's fire once, then tries to start interacting.
    static void Fire_FromOut(sf::fps::MobileInput& input);

private:
    static void Subscribe(sf::fps::MobileInput& input);
    static void Unsubscribe(sf::fps::MobileInput& input);

    static inline sf::fps::HookToken enabledToken_ = 0;
    static inline sf::fps::HookToken disabledToken_ = 0;
};
