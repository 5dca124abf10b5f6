#pragma once
// The bot's thumbs on a game controller: a virtual pad that SDL attaches like a real one, read
// by the game through the controller's own path (the same as a player's pad). The walk stick is
// the left stick, the view turns with the right stick (a turn is a deflection held for one
// frame, no faster than the stick pushed fully), buttons are the pad's buttons and triggers.
#include <map>
#include <optional>
#include <string>

#include "autoplay/Thumbs.h"
#include "platform/engine/window/VirtualGamepad.h"

namespace sf::autoplay {

class PadThumbs : public Thumbs {
public:
    // lookUnitsPerSecond: what the right stick pushed fully turns, in look units a second (the
    // player's input figure).
    explicit PadThumbs(float lookUnitsPerSecond) : lookUnitsPerSecond_(lookUnitsPerSecond) {}
    ~PadThumbs() override { Release(); }

    void Engage() override;
    void Release() override;
    bool Attached() const { return pad_ && pad_->Attached(); }
    void Advance() override;
    void Hold(const std::string& button, bool held) override;
    void Tap(const std::string& button) override;
    void SetMove(Vector2 move) override;
    void Look(float yawDegrees, float pitchDegrees, float degreesPerUnitX, float degreesPerUnitY) override;
    Vector2 LookInFlight() const override { return inFlight_ + turn_; }

private:
    void Stick(const char* x, const char* y, Vector2 value);

    float lookUnitsPerSecond_;
    std::optional<VirtualGamepad> pad_;
    std::map<std::string, bool> taps_;  // controls pressed for one update, by the pad's name
    Vector2 turn_{0, 0};      // degrees asked of the right stick this update (x yaw, y pitch down)
    Vector2 inFlight_{0, 0};  // last update's: read at this frame's start, shown at its end
};

}  // namespace sf::autoplay
