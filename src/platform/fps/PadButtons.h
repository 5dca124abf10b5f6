#pragma once
// The game controller's side of the player's buttons: right trigger fires, left trigger zooms,
// A jumps, B crouches, X reloads, Y or the right shoulder takes the next weapon, the left
// shoulder the previous one, the left stick pressed runs, d-pad up interacts, start pauses, A
// accepts. Controls by the names the Gamepad reads.
#include <span>
#include <string_view>

#include "platform/fps/MobileInput.h"

namespace sf::fps {

struct PadButton {
    std::string_view button;   // the input's button name
    std::string_view control;  // the controller's
};

inline std::span<const PadButton> PadButtons() {
    static constexpr PadButton table[] = {
        {buttons::kAttack, "righttrigger"},     {buttons::kZoom, "lefttrigger"},
        {buttons::kJump, "a"},                  {buttons::kCrouch, "b"},
        {buttons::kReload, "x"},                {buttons::kSetNextWeapon, "y"},
        {buttons::kSetNextWeapon, "rightshoulder"}, {buttons::kSetPrevWeapon, "leftshoulder"},
        {buttons::kRun, "leftstick"},           {buttons::kInteract, "dpup"},
        {buttons::kPause, "start"},             {buttons::kAccept1, "a"},
    };
    return table;
}

// The first control standing for a button, or empty.
inline std::string_view PadControlOf(std::string_view button) {
    for (const PadButton& b : PadButtons())
        if (b.button == button) return b.control;
    return {};
}

}  // namespace sf::fps
