#pragma once
// The input of one frame: keys, mouse and touches. Events arrive queued (from the window layer or
// injected by headless runs and tests) and take effect together at the start of the next frame,
// so every script sees the same state for a whole frame: a key that went down is "down" in exactly
// one frame, "held" until it goes up, and "up" in the frame it was released. Pointer events are
// passed on to the interface's pointer queue as they take effect.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"
#include "platform/engine/window/Touch.h"

namespace sf {

class InputSystem : public EngineSystem {
public:
    // After the window layer has queued the frame's events, before the interface dispatches them.
    static constexpr int kOrder = -50;
    static constexpr int kMouseButtons = 3;

    struct Event {
        enum class Kind { Key, MouseButton, MouseMotion, Scroll, Touch, Text } kind = Kind::Key;
        std::string text;  // key name or typed text
        int id = 0;        // mouse button or finger id
        bool down = false;
        Vector2 position{0, 0};
        Vector2 delta{0, 0};
        TouchPhase phase = TouchPhase::Began;
        // Mouse motion: without a position the pointer stays put (a locked cursor); without a
        // delta the delta is how far the pointer went.
        bool hasPosition = true;
        bool hasDelta = true;
    };

    InputSystem();
    int Order() const override { return kOrder; }
    void BeginFrame() override;

    void Queue(Event event) { queue_.push_back(std::move(event)); }
    // Applies the queued events now (a new input frame); BeginFrame does this every frame.
    void ApplyQueued();

    struct KeyState {
        bool held = false, down = false, up = false;
    };
    const KeyState* Key(std::string_view name) const;
    const KeyState& MouseButton(int button) const;
    Vector2 MousePosition() const { return mousePosition_; }
    Vector2 MouseDelta() const { return mouseDelta_; }
    Vector2 Scroll() const { return scroll_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    const std::string& TypedText() const { return typed_; }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void StartInputFrame();
    void Apply(const Event& e);
    void ApplyKey(const Event& e);
    void ApplyMouseButton(const Event& e);
    void ApplyMotion(const Event& e);
    void ApplyTouch(const Event& e);
    static void Press(KeyState& state, bool down);

    std::vector<Event> queue_;
    std::vector<Event> applying_;
    std::unordered_map<std::string, KeyState, NameHash, std::equal_to<>> keys_;
    std::array<KeyState, kMouseButtons> mouseButtons_{};
    Vector2 mousePosition_{0, 0};
    Vector2 mouseDelta_{0, 0};
    Vector2 scroll_{0, 0};
    std::vector<Touch> touches_;
    std::string typed_;
};

}  // namespace sf
