/*
 * Keeps a snapshot of one game controller. Poll opens a controller when none is attached, reads
 * its sticks, triggers and buttons through SDL into a single static PadState, and finds presses
 * and releases by comparing with the previous poll. The getters only read that snapshot. A second
 * Poll in the same frame would wipe the down and up flags of the first.
 */
#include "platform/engine/window/Gamepad.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/window/InputSystem.h"

namespace sf {
namespace {

constexpr float kTriggerPressed = 0.5f;
constexpr float kAxisFull = 32767.0f;

// The buttons by name, SDL's own names; the two triggers follow the real buttons.
constexpr std::array<SDL_GameControllerButton, 15> kButtons{
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,           SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_BACK,        SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,  SDL_CONTROLLER_BUTTON_RIGHTSTICK,  SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,  SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,  SDL_CONTROLLER_BUTTON_DPAD_RIGHT,  SDL_CONTROLLER_BUTTON_GUIDE};
// The triggers take the two slots behind the 15 real buttons, 15 and 16, so they share the button
// logic.
constexpr size_t kLeftTrigger = kButtons.size();
constexpr size_t kRightTrigger = kButtons.size() + 1;
constexpr size_t kSlots = kButtons.size() + 2;

struct ButtonState {
    bool held = false, down = false, up = false;
};

struct PadState {
    SDL_GameController* pad = nullptr;
    Vector2 left{0, 0}, right{0, 0};
    float leftTrigger = 0, rightTrigger = 0;
    std::array<ButtonState, kSlots> buttons{};
};

PadState& State() {
    static PadState state;
    return state;
}

// Trigger names are matched first because SDL knows them as axes, not buttons. An unknown name
// gives SDL's invalid button, which is not in kButtons, so the result is -1 and the getters answer
// false.
int Slot(std::string_view name) {
    if (name == "lefttrigger") return static_cast<int>(kLeftTrigger);
    if (name == "righttrigger") return static_cast<int>(kRightTrigger);
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i] == b) return static_cast<int>(i);
    return -1;
}

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // SDL's axes run from -32768 to 32767, so the lowest value divides to slightly below -1 and is
    // clamped.
    return std::max(-1.0f, SDL_GameControllerGetAxis(pad, axis) / kAxisFull);
}

// A stick inside the dead zone reads 0; outside it the rest is rescaled to reach 1.
Vector2 Stick(float x, float y) {
    const Vector2 v(x, -y);  // SDL's y grows downwards
    // The length is capped at 1 for the rescaling, while the direction below uses the true length,
    // so a corner such as (1, 1) gives about (0.71, 0.71). With the stick at 0.575 to the right,
    // (0.575 - 0.15) / 0.85 gives 0.5.
    const float length = std::min(1.0f, std::sqrt(v.x * v.x + v.y * v.y));
    if (length < Gamepad::kDeadZone) return {0, 0};
    return v / std::sqrt(v.x * v.x + v.y * v.y) * ((length - Gamepad::kDeadZone) / (1.0f - Gamepad::kDeadZone));
}

// Both edges are worked out before held is overwritten, as they compare the new reading with the
// last one. Unlike InputSystem::Press, it also clears old edges, so it must run once for every
// slot in each poll.
void Press(ButtonState& s, bool held) {
    s.down = held && !s.held;
    s.up = !held && s.held;
    s.held = held;
}

// Keeps the current controller while it is attached. Otherwise it closes that one and takes the
// first that opens; a failed open leaves pad null and the loop goes on.
void OpenFirst(PadState& s) {
    if (s.pad && SDL_GameControllerGetAttached(s.pad)) return;
    if (s.pad) Gamepad::Close();
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (s.pad = SDL_GameControllerOpen(i))) return;
}

}  // namespace

bool Gamepad::Start() {
    Engine::Get().GetSystem<InputSystem>();  // the system that polls the pad every frame
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void Gamepad::Poll() {
    PadState& s = State();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    SDL_GameControllerUpdate();
    OpenFirst(s);
    if (!s.pad) {
        for (ButtonState& b : s.buttons) Press(b, false);
        s.left = s.right = {0, 0};
        s.leftTrigger = s.rightTrigger = 0;
        return;
    }
    s.left = Stick(Axis(s.pad, SDL_CONTROLLER_AXIS_LEFTX), Axis(s.pad, SDL_CONTROLLER_AXIS_LEFTY));
    s.right = Stick(Axis(s.pad, SDL_CONTROLLER_AXIS_RIGHTX), Axis(s.pad, SDL_CONTROLLER_AXIS_RIGHTY));
    s.leftTrigger = std::max(0.0f, Axis(s.pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    s.rightTrigger = std::max(0.0f, Axis(s.pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    for (size_t i = 0; i < kButtons.size(); ++i) Press(s.buttons[i], SDL_GameControllerGetButton(s.pad, kButtons[i]) != 0);
    Press(s.buttons[kLeftTrigger], s.leftTrigger > kTriggerPressed);
    Press(s.buttons[kRightTrigger], s.rightTrigger > kTriggerPressed);
}

void Gamepad::Close() {
    PadState& s = State();
    if (s.pad) SDL_GameControllerClose(s.pad);
    s = PadState{};
}

bool Gamepad::Connected() { return State().pad != nullptr; }
Vector2 Gamepad::LeftStick() { return State().left; }
Vector2 Gamepad::RightStick() { return State().right; }
float Gamepad::LeftTrigger() { return State().leftTrigger; }
float Gamepad::RightTrigger() { return State().rightTrigger; }

bool Gamepad::GetButton(std::string_view name) {
    const int i = Slot(name);
    return i >= 0 && State().buttons[static_cast<size_t>(i)].held;
}
bool Gamepad::GetButtonDown(std::string_view name) {
    const int i = Slot(name);
    return i >= 0 && State().buttons[static_cast<size_t>(i)].down;
}
bool Gamepad::GetButtonUp(std::string_view name) {
    const int i = Slot(name);
    return i >= 0 && State().buttons[static_cast<size_t>(i)].up;
}

}  // namespace sf
