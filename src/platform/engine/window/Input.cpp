/*
 * Static front for the game's input code. Reads go straight to the InputSystem and see the state
 * of its last applied frame; when there is no such system they answer false, zero or empty. The
 * Inject calls only queue events there, so a read right after an injection still gives the old
 * state.
 */
#include "platform/engine/window/Input.h"

#include "platform/engine/Engine.h"
#include "platform/engine/window/InputSystem.h"

namespace sf {
namespace {

using Kind = InputSystem::Event::Kind;

const InputSystem* State() { return Engine::Get().FindSystem<InputSystem>(); }
void Send(InputSystem::Event e) { Engine::Get().GetSystem<InputSystem>().Queue(std::move(e)); }

// Null when there is no input system or the key has had no event yet; the callers read both as not
// pressed.
const InputSystem::KeyState* KeyOf(std::string_view name) {
    const InputSystem* s = State();
    return s ? s->Key(name) : nullptr;
}

// Null only without an input system: a button number out of range gets a state with all flags
// false.
const InputSystem::KeyState* ButtonOf(int button) {
    const InputSystem* s = State();
    return s ? &s->MouseButton(button) : nullptr;
}

}  // namespace

bool Input::GetKey(std::string_view name) {
    const auto* k = KeyOf(name);
    return k && k->held;
}
bool Input::GetKeyDown(std::string_view name) {
    const auto* k = KeyOf(name);
    return k && k->down;
}
bool Input::GetKeyUp(std::string_view name) {
    const auto* k = KeyOf(name);
    return k && k->up;
}
bool Input::GetMouseButton(int button) {
    const auto* b = ButtonOf(button);
    return b && b->held;
}
bool Input::GetMouseButtonDown(int button) {
    const auto* b = ButtonOf(button);
    return b && b->down;
}
bool Input::GetMouseButtonUp(int button) {
    const auto* b = ButtonOf(button);
    return b && b->up;
}
Vector2 Input::mousePosition() {
    const InputSystem* s = State();
    return s ? s->MousePosition() : Vector2{0, 0};
}
Vector2 Input::mouseDelta() {
    const InputSystem* s = State();
    return s ? s->MouseDelta() : Vector2{0, 0};
}
Vector2 Input::mouseScrollDelta() {
    const InputSystem* s = State();
    return s ? s->Scroll() : Vector2{0, 0};
}
int Input::touchCount() {
    const InputSystem* s = State();
    return s ? static_cast<int>(s->Touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
    const InputSystem* s = State();
    if (!s || index < 0 || index >= static_cast<int>(s->Touches().size())) return {};
    return s->Touches()[static_cast<size_t>(index)];
}
std::string Input::inputString() {
    const InputSystem* s = State();
    return s ? s->TypedText() : std::string();
}

void Input::InjectKey(std::string_view name, bool down) {
    Send({.kind = Kind::Key, .text = std::string(name), .down = down});
}
void Input::InjectMouseButton(int button, bool down) { Send({.kind = Kind::MouseButton, .id = button, .down = down}); }
// Without a delta of its own, the event's movement is worked out when it is applied: from (100,
// 50) to (130, 50) gives (30, 0).
void Input::InjectMousePosition(Vector2 screenPoint) {
    Send({.kind = Kind::MouseMotion, .position = screenPoint, .hasDelta = false});
}
// Leaves the pointer where it is, as a locked cursor does, so only mouseDelta changes and the
// interface gets no move.
void Input::InjectMouseDelta(Vector2 delta) { Send({.kind = Kind::MouseMotion, .delta = delta, .hasPosition = false}); }
void Input::InjectScroll(Vector2 delta) { Send({.kind = Kind::Scroll, .delta = delta}); }
// No delta is passed, because ApplyTouch derives it from the finger's previous position.
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPoint) {
    Send({.kind = Kind::Touch, .id = fingerId, .position = screenPoint, .phase = phase});
}
void Input::InjectText(const std::string& utf8) { Send({.kind = Kind::Text, .text = utf8}); }

}  // namespace sf
