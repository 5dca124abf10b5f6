#include "autoplay/PadThumbs.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/window/Gamepad.h"
#include "platform/fps/PadButtons.h"

namespace sf::autoplay {
namespace {

// The deflection that reads as `value` past the pad's dead zone (the pad rescales what lies
// beyond it to reach 1).
Vector2 Deflection(Vector2 value) {
    const float length = std::min(glm::length(value), 1.0f);
    if (length <= 1e-4f) return {0, 0};
    return value / glm::length(value) * (Gamepad::kDeadZone + (1.0f - Gamepad::kDeadZone) * length);
}

}  // namespace

void PadThumbs::Engage() {
    if (pad_) return;
    pad_.emplace();
    if (!pad_->Attached()) log::Error(std::string("Autoplay bot: no virtual game controller: ") + pad_->Error());
}

void PadThumbs::Release() {
    pad_.reset();
    taps_.clear();
    turn_ = inFlight_ = {0, 0};
}

void PadThumbs::Advance() {
    if (!pad_) return;
    for (auto& [control, tapped] : taps_)
        if (tapped) pad_->SetButton(control, false);
    taps_.clear();
    inFlight_ = turn_;
    turn_ = {0, 0};
    Stick("rightx", "righty", {0, 0});
}

void PadThumbs::Hold(const std::string& button, bool held) {
    const std::string_view control = fps::PadControlOf(button);
    if (!pad_ || control.empty()) return;  // a button the controller has no control for
    pad_->SetButton(control, held);
}

void PadThumbs::Tap(const std::string& button) {
    Hold(button, true);
    if (const std::string_view control = fps::PadControlOf(button); !control.empty()) taps_[std::string(control)] = true;
}

void PadThumbs::SetMove(Vector2 move) { Stick("leftx", "lefty", move); }

void PadThumbs::Look(float yawDegrees, float pitchDegrees, float degreesPerUnitX, float degreesPerUnitY) {
    // The stick's turn this frame: full tilt turns lookUnitsPerSecond look units a second.
    const float perFrame = lookUnitsPerSecond_ * Time::deltaTime();
    if (!pad_ || perFrame <= 0.0f || degreesPerUnitX <= 0.0f || degreesPerUnitY <= 0.0f) return;
    const Vector2 wanted = turn_ + Vector2(yawDegrees, pitchDegrees);
    Vector2 tilt(wanted.x / (degreesPerUnitX * perFrame), -wanted.y / (degreesPerUnitY * perFrame));  // up is +
    if (glm::length(tilt) > 1.0f) tilt = glm::normalize(tilt);
    turn_ = {tilt.x * degreesPerUnitX * perFrame, -tilt.y * degreesPerUnitY * perFrame};
    Stick("rightx", "righty", tilt);
}

// A stick is set as the pad reads it: y up, while SDL's own axis grows downwards.
void PadThumbs::Stick(const char* x, const char* y, Vector2 value) {
    if (!pad_) return;
    const Vector2 d = Deflection(value);
    pad_->SetAxis(x, d.x);
    pad_->SetAxis(y, -d.y);
}

}  // namespace sf::autoplay
