#pragma once
// A game controller of our own that SDL attaches like a real pad, with SDL's standard
// controller layout, so whatever drives it plays through the controller's own path (the same
// Gamepad reads a real one). Sticks and triggers are set by their SDL names ("leftx", "lefty",
// "rightx", "righty" as -1..1 with y down as SDL has it; "lefttrigger", "righttrigger" as 0..1),
// buttons by the names Gamepad reads ("a", "start", "righttrigger" pulls the trigger fully).
// The controller sees each change at the next poll, the start of the next frame.
#include <string_view>

struct _SDL_Joystick;

namespace sf {

class VirtualGamepad {
public:
    // Attaches the controller (starting SDL's game controller support when needed).
    VirtualGamepad();
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    bool Attached() const { return joystick_ != nullptr; }
    // Why attaching failed, or empty.
    const char* Error() const { return error_; }
    void SetAxis(std::string_view axis, float value);
    void SetButton(std::string_view button, bool down);
    // Pulls the controller out; the pad reads as nothing held from the next poll.
    void Detach();

private:
    int device_ = -1;
    _SDL_Joystick* joystick_ = nullptr;
    const char* error_ = "";
};

}  // namespace sf
