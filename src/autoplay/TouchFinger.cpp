/*
 * Feeds the bot's wishes into MobileInput by answering its button tables and axis chains. Hold,
 * Tap and Look only change stored state; the input collects it later through the callbacks that
 * Engage registers, while Advance moves each button along Down, Press, Up and None. Advance has to
 * run before the frame's Hold and Tap calls, or a fresh press would leave Down before the input
 * could read it.
 */
#include "autoplay/TouchFinger.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UiInput.h"
#include "platform/fps/MobileInput.h"

namespace sf::autoplay {
namespace {

// Off the screen, so the resting finger presses no control.
constexpr Vector2 kRestingPoint{-500.0f, -500.0f};
// A finger put down is seen by the interface at the next frame's start; look again after that.
constexpr std::uint64_t kFingerRetryFrames = 2;

std::uint64_t Frame() { return Engine::Get().FrameCount(); }

}  // namespace

void TouchFinger::Engage() {
    if (engaged_) return;
    engaged_ = true;
    using fps::MobileInput;
    for (const std::string& name : MobileInput::HeldButtons().Keys()) {
        // Creates the button's entry in state None. Names come from the held table alone, and Hold
        // and Tap ignore a name that has no entry.
        buttons_[name];
        held_.emplace_back(name, MobileInput::HeldButtons().Append(name, [this](const std::string& n, bool) {
            return AnswerHeld(n);
        }));
    }
    for (const std::string& name : MobileInput::DownButtons().Keys())
        down_.emplace_back(name, MobileInput::DownButtons().Append(name, [this](const std::string& n, bool) {
            return AnswerState(n, State::Down);
        }));
    for (const std::string& name : MobileInput::UpButtons().Keys())
        up_.emplace_back(name, MobileInput::UpButtons().Append(name, [this](const std::string& n, bool) {
            return AnswerState(n, State::Up);
        }));
    moveToken_ = MobileInput::MoveAxes().Add([this](const std::string& axis) {
        if (axis == fps::axes::kHorizontal) return move_.x;
        if (axis == fps::axes::kVertical) return move_.y;
        return 0.0f;
    });
    lookToken_ = MobileInput::LookAxes().Add([this](const std::string& axis) { return AnswerLook(axis); });
    PutFingerDown();
}

// The registered callbacks capture this, so their tokens must be handed back before the object
// dies; the destructor calls here, and a second call does nothing.
void TouchFinger::Release() {
    if (!engaged_) return;
    engaged_ = false;
    using fps::MobileInput;
    for (auto& [name, token] : held_) MobileInput::HeldButtons().Remove(name, token);
    for (auto& [name, token] : down_) MobileInput::DownButtons().Remove(name, token);
    for (auto& [name, token] : up_) MobileInput::UpButtons().Remove(name, token);
    held_.clear();
    down_.clear();
    up_.clear();
    MobileInput::MoveAxes().Remove(moveToken_);
    MobileInput::LookAxes().Remove(lookToken_);
    buttons_.clear();
    yaw_ = pitch_ = Axis{};
    if (Engine::Get().FindSystem<EventSystem>()) UiInput::PointerUp(kPointerId, kRestingPoint);
}

void TouchFinger::PutFingerDown() {
    UiInput::PointerDown(kPointerId, kRestingPoint);
    fingerFrame_ = Frame();
}

void TouchFinger::Advance() {
    if (!engaged_) return;
    // Scene changes and lost releases lift fingers; put the resting one back.
    const auto* events = Engine::Get().FindSystem<EventSystem>();
    // With a finger put down at frame 100, the next attempt waits until frame 103.
    if ((!events || !events->IsPointerDown(kPointerId)) && Frame() > fingerFrame_ + kFingerRetryFrames) PutFingerDown();

    for (auto& [name, b] : buttons_) {
        // A tap from rest goes Down, Up, None without passing Press, so the held answer stays
        // false for it.
        if (b.tap) {
            // A tap went down last update: it lifts now.
            b.state = State::Up;
            b.wanted = false;
            b.tap = false;
        } else if (b.state == State::Down) {
            b.state = State::Press;
        } else if (b.state == State::Up) {
            b.state = State::None;
        }
    }
}

void TouchFinger::Hold(const std::string& button, bool held) {
    auto it = buttons_.find(button);
    if (it == buttons_.end()) return;  // a name the input does not know: no control answers it
    Button& b = it->second;
    b.wanted = held;
    // Repeating a hold in Down or Press changes nothing, so it can be asked for each frame without
    // a second went-down. From Up it goes straight back to Down.
    if (held && (b.state == State::None || b.state == State::Up)) b.state = State::Down;
    if (!held && (b.state == State::Down || b.state == State::Press)) b.state = State::Up;
}

void TouchFinger::Tap(const std::string& button) {
    Hold(button, true);
    if (auto it = buttons_.find(button); it != buttons_.end()) it->second.tap = true;
}

bool TouchFinger::IsHeld(const std::string& button) const {
    auto it = buttons_.find(button);
    return it != buttons_.end() && it->second.wanted;
}

// Press begins one Advance after Down, so in the frame of the press only the went-down answer is
// true.
bool TouchFinger::AnswerHeld(const std::string& name) const { return AnswerState(name, State::Press); }

bool TouchFinger::AnswerState(const std::string& name, State state) const {
    auto it = buttons_.find(name);
    return engaged_ && it != buttons_.end() && it->second.state == state;
}

void TouchFinger::Look(float yawDegrees, float pitchDegrees, float degreesPerUnitX, float degreesPerUnitY) {
    if (degreesPerUnitX > 0.0f) {
        yaw_.degreesPerUnit = degreesPerUnitX;
        yaw_.pending += yawDegrees / degreesPerUnitX;
    }
    if (degreesPerUnitY > 0.0f) {
        pitch_.degreesPerUnit = degreesPerUnitY;
        pitch_.pending -= pitchDegrees / degreesPerUnitY;  // look input up is positive
    }
}

float TouchFinger::AnswerLook(const std::string& axis) {
    Axis* a = axis == fps::axes::kMouseX ? &yaw_ : axis == fps::axes::kMouseY ? &pitch_ : nullptr;
    if (!a || !engaged_) return 0.0f;
    // The axis may be read several times in a frame: a later read returns only what was added
    // since, while read sums the frame's total for LookInFlight.
    if (a->readFrame != Frame()) a->read = 0.0f;
    a->readFrame = Frame();
    a->read += a->pending;
    const float units = a->pending;
    a->pending = 0.0f;
    return units;
}

// Units already read this frame still count as in flight. A yaw of 6 degrees at 0.5 degrees per
// unit leaves 12 pending; after the read, pending is 0 and read is 12, so this still gives 6 until
// the frame number changes.
Vector2 TouchFinger::LookInFlight() const {
    auto degrees = [](const Axis& a) {
        const float readNotApplied = a.readFrame == Frame() ? a.read : 0.0f;
        return (a.pending + readNotApplied) * a.degreesPerUnit;
    };
    return {degrees(yaw_), -degrees(pitch_)};
}

}  // namespace sf::autoplay
