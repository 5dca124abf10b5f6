/*
 * Registers a virtual joystick with SDL, makes sure SDL treats it as a game controller, and opens
 * it so that values can be written to it. The constructor does this in order and, on a failure,
 * stores the error and undoes what it had attached. The setters do nothing while joystick_ is
 * null, so they may be called after a failure or after Detach.
 */
#include "platform/engine/window/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/engine/window/Gamepad.h"

namespace sf {
namespace {

constexpr float kAxisFull = 32767.0f;

// SDL's standard layout, so the controller's numbered axes and buttons are the named ones.
constexpr const char* kLayout =
    ",Virtual pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
    "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,"
    "rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5";

}  // namespace

VirtualGamepad::VirtualGamepad() {
    if (!Gamepad::Start()) {
        error_ = SDL_GetError();
        return;
    }
    // No hats are asked for, because the layout maps the d-pad to buttons 11 to 14.
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device_ < 0) {
        error_ = SDL_GetError();
        return;
    }
    // A mapping is added only when SDL has none for this device; it is tied to the device by the
    // GUID at its front.
    if (!SDL_IsGameController(device_)) {
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device_), guid, sizeof guid);
        if (SDL_GameControllerAddMapping((std::string(guid) + kLayout).c_str()) < 0) {
            error_ = SDL_GetError();
            Detach();
            return;
        }
    }
    joystick_ = SDL_JoystickOpen(device_);
    if (!joystick_) {
        error_ = SDL_GetError();
        Detach();
    }
}

VirtualGamepad::~VirtualGamepad() { Detach(); }

// The joystick is closed before its device is removed. Both members are reset, so the destructor
// can run after an explicit Detach without doing it twice.
void VirtualGamepad::Detach() {
    if (joystick_) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    device_ = -1;
}

void VirtualGamepad::SetAxis(std::string_view axis, float value) {
    // The name is copied because SDL needs a terminated string, which a string_view does not
    // promise.
    const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(std::string(axis).c_str());
    if (!joystick_ || a == SDL_CONTROLLER_AXIS_INVALID) return;
    // Clamping keeps the product inside Sint16: 1.0 gives 32767, -1.0 gives -32767, and 3.0 counts
    // as 1.0.
    SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * kAxisFull));
}

void VirtualGamepad::SetButton(std::string_view button, bool down) {
    // SDL knows the triggers as axes, so a button lookup would not find them.
    if (button == "lefttrigger" || button == "righttrigger") {
        SetAxis(button, down ? 1.0f : 0.0f);
        return;
    }
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(std::string(button).c_str());
    if (joystick_ && b != SDL_CONTROLLER_BUTTON_INVALID) SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
}

}  // namespace sf
