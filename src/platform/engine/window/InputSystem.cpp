/*
 * Turns queued input events into the state that scripts read for one frame. ApplyQueued first
 * clears what belonged to the last frame, then applies the events in the order they were queued,
 * and each handler updates its part of the state and passes changes on to the interface. That
 * order matters: a click is forwarded at the position left by the motions before it.
 */
#include "platform/engine/window/InputSystem.h"

#include "platform/engine/window/Gamepad.h"

#include <algorithm>

#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/window/UiPointerForwarding.h"

namespace sf {
namespace {

// Interface pointer ids of the mouse buttons, left, right, middle.
constexpr int kMousePointerIds[InputSystem::kMouseButtons] = {kMouseLeft, kMouseRight, kMouseMiddle};

}  // namespace

InputSystem::InputSystem() { uiforward::Attach(); }

void InputSystem::BeginFrame() {
    ApplyQueued();
    Gamepad::Poll();
}

void InputSystem::ApplyQueued() {
    StartInputFrame();
    // Handlers reached from here may queue again (a test injecting from a callback): those wait
    // for the next frame.
    applying_.swap(queue_);
    for (const Event& e : applying_) Apply(e);
    // The list must be empty before the next swap, or these events would land in queue_ and be
    // applied again.
    applying_.clear();
}

void InputSystem::StartInputFrame() {
    for (auto& [name, state] : keys_) state.down = state.up = false;
    for (KeyState& b : mouseButtons_) b.down = b.up = false;
    mouseDelta_ = {0, 0};
    scroll_ = {0, 0};
    typed_.clear();
    // A lifted finger stays in the list for the frame in which it ended, so scripts can see that
    // phase, and goes here at the start of the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

void InputSystem::Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::Key: ApplyKey(e); break;
        case Event::Kind::MouseButton: ApplyMouseButton(e); break;
        case Event::Kind::MouseMotion: ApplyMotion(e); break;
        case Event::Kind::Scroll: scroll_ += e.delta; break;
        case Event::Kind::Touch: ApplyTouch(e); break;
        case Event::Kind::Text:
            typed_ += e.text;
            uiforward::Text(e.text);
            break;
    }
}

// Repeated downs or ups change nothing. The flags are only set here and cleared by
// StartInputFrame, so a press and release within one frame leaves down and up both true and held
// false.
void InputSystem::Press(KeyState& state, bool down) {
    if (down && !state.held) {
        state.held = true;
        state.down = true;
    } else if (!down && state.held) {
        state.held = false;
        state.up = true;
    }
}

void InputSystem::ApplyKey(const Event& e) {
    auto it = keys_.find(std::string_view(e.text));
    if (it == keys_.end()) it = keys_.emplace(e.text, KeyState{}).first;
    // Taken before Press changes held, so a key repeat from the device is not forwarded to the
    // interface again.
    const bool wentDown = e.down && !it->second.held;
    Press(it->second, e.down);
    if (wentDown) uiforward::Key(e.text);
}

void InputSystem::ApplyMouseButton(const Event& e) {
    if (e.id < 0 || e.id >= kMouseButtons) return;
    KeyState& state = mouseButtons_[static_cast<size_t>(e.id)];
    const bool changed = state.held != e.down;
    Press(state, e.down);
    if (changed)
        uiforward::Pointer(e.down ? uiforward::PointerAction::Down : uiforward::PointerAction::Up,
                           kMousePointerIds[e.id], mousePosition_);
}

void InputSystem::ApplyMotion(const Event& e) {
    const Vector2 to = e.hasPosition ? e.position : mousePosition_;
    // Adds up over all motions of the frame, and must come before mousePosition_ is overwritten,
    // since a missing delta is measured from the old position.
    mouseDelta_ += e.hasDelta ? e.delta : to - mousePosition_;
    // A motion without a position stops here: its delta counts, but the interface sees no move.
    if (to == mousePosition_) return;
    mousePosition_ = to;
    // The mouse hovers the interface as the left pointer; held buttons drag as their own.
    uiforward::Pointer(uiforward::PointerAction::Move, kMouseLeft, mousePosition_);
    // Starts at 1 because the left pointer has already been moved above, held or not.
    for (int b = 1; b < kMouseButtons; ++b)
        if (mouseButtons_[static_cast<size_t>(b)].held)
            uiforward::Pointer(uiforward::PointerAction::Move, kMousePointerIds[b], mousePosition_);
}

void InputSystem::ApplyTouch(const Event& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    // An entry that ended earlier in this frame is still in the list but does not count as known,
    // so late moves or a second lift for it are ignored.
    const bool known = it != touches_.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled;
    switch (e.phase) {
        case TouchPhase::Began:
            if (known) return;  // the device repeated a down: the finger is already tracked
            if (it != touches_.end()) touches_.erase(it);  // lifted and pressed again in one frame
            touches_.push_back({e.id, e.position, {0, 0}, TouchPhase::Began});
            uiforward::Pointer(uiforward::PointerAction::Down, e.id, e.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!known || e.position == it->position) return;
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // A finger that lands and moves within one frame keeps Began, so scripts do not miss
            // its start; the movement still shows in deltaPosition.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            uiforward::Pointer(uiforward::PointerAction::Move, e.id, e.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!known) return;
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->phase = e.phase;
            // A canceled touch is also forwarded as Up, so the interface does not keep the pointer
            // pressed.
            uiforward::Pointer(uiforward::PointerAction::Up, e.id, e.position);
            break;
    }
}

// The pointer stays valid as more keys are added: an unordered_map does not move its elements, and
// no key is erased.
const InputSystem::KeyState* InputSystem::Key(std::string_view name) const {
    auto it = keys_.find(name);
    return it == keys_.end() ? nullptr : &it->second;
}

const InputSystem::KeyState& InputSystem::MouseButton(int button) const {
    // Static, so the reference returned for a button out of range outlives the call.
    static const KeyState kNone{};
    return button >= 0 && button < kMouseButtons ? mouseButtons_[static_cast<size_t>(button)] : kNone;
}

}  // namespace sf
