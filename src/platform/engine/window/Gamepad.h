#pragma once
// The first game controller (SDL's game controller mapping), read once a frame by the input
// system: sticks as -1..1 with a dead zone (y up), triggers 0..1, and buttons by name with the
// same held / went-down / went-up rule as keys. Names: "a", "b", "x", "y", "back", "start",
// "leftstick", "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",
// "dpright", and "lefttrigger" / "righttrigger" (a trigger pressed past half way).
// Nothing reads as pressed while the game controller subsystem is not started or no controller
// is attached; a controller attached later is opened on the next frame.
#include <string_view>

#include "platform/engine/Math.h"

namespace sf {

class Gamepad {
public:
    static constexpr float kDeadZone = 0.15f;

    // Starts SDL's game controller subsystem (the window does; headless runs and tests call it)
    // and the engine's input system, which polls the pad at the start of every frame.
    static bool Start();
    // Reads the controller's state for this frame; the input system calls it at frame start.
    static void Poll();
    static bool Connected();
    static Vector2 LeftStick();
    static Vector2 RightStick();
    static float LeftTrigger();
    static float RightTrigger();
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // Closes the open controller (tests detaching their virtual one).
    static void Close();
};

}  // namespace sf
