#pragma once
// The bot's thumbs on the screen. It answers the player's input exactly as the on-screen
// controls do: its own answers in the mobile input's held / went-down / went-up tables for each
// button it presses, and its own answers in the move-axis and look-axis chains. A resting finger
// is kept down off every control while engaged, because the input reads the touch tables and
// chains only while a finger is on the screen.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "autoplay/Thumbs.h"
#include "platform/engine/Math.h"
#include "platform/fps/HookList.h"

namespace sf::autoplay {

class TouchFinger : public Thumbs {
public:
    // The pointer id of the resting finger; far above the window layer's finger ids.
    static constexpr int kPointerId = 15;

    TouchFinger() = default;
    ~TouchFinger() override { Release(); }
    TouchFinger(const TouchFinger&) = delete;
    TouchFinger& operator=(const TouchFinger&) = delete;

    // Appends the answers and puts the resting finger down; Release takes everything back.
    void Engage() override;
    void Release() override;
    bool Engaged() const { return engaged_; }

    // Once per frame before this frame's wishes: went-down and went-up last one update each.
    void Advance() override;
    // Holds or lets go of a button; Tap presses it for one update and lets go on the next.
    void Hold(const std::string& button, bool held) override;
    void Tap(const std::string& button) override;
    bool IsHeld(const std::string& button) const;

    // Walk stick, -1..1 each (x right, y forward).
    void SetMove(Vector2 move) override { move_ = move; }
    // Turns the view by these degrees (yaw right, pitch down), through the look axes in look
    // units of the player's sensitivity.
    void Look(float yawDegrees, float pitchDegrees, float degreesPerUnitX, float degreesPerUnitY) override;
    // Look turn sent but not yet applied to the view, in degrees (x yaw, y pitch down).
    Vector2 LookInFlight() const override;

private:
    enum class State { None, Down, Press, Up };
    struct Button {
        State state = State::None;
        bool wanted = false;
        bool tap = false;
    };
    struct Axis {
        float pending = 0.0f;      // look units not read yet
        float read = 0.0f;         // look units read this frame (applied at the frame's end)
        std::uint64_t readFrame = 0;
        float degreesPerUnit = 1.0f;
    };

    bool AnswerHeld(const std::string& name) const;
    bool AnswerState(const std::string& name, State state) const;
    float AnswerLook(const std::string& axis);
    void PutFingerDown();

    bool engaged_ = false;
    std::map<std::string, Button> buttons_;
    std::vector<std::pair<std::string, fps::HookToken>> held_, down_, up_;
    fps::HookToken moveToken_ = 0, lookToken_ = 0;
    Vector2 move_{0, 0};
    Axis yaw_, pitch_;
    std::uint64_t fingerFrame_ = 0;
};

}  // namespace sf::autoplay
