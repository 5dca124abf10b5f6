#pragma once
// What the bot plays through: the on-screen controls of a phone (TouchFinger) or a game
// controller (PadThumbs). Either way the bot only presses buttons, pushes the walk stick and
// turns the view, as a player's thumbs would.
#include <string>

#include "platform/engine/Math.h"

namespace sf::autoplay {

class Thumbs {
public:
    virtual ~Thumbs() = default;

    // Takes hold of the input; Release lets go of everything.
    virtual void Engage() = 0;
    virtual void Release() = 0;
    // Once per frame before this frame's wishes: a tap of the last update lifts.
    virtual void Advance() = 0;
    // Holds or lets go of a button (by the input's names); Tap presses it for one update.
    virtual void Hold(const std::string& button, bool held) = 0;
    virtual void Tap(const std::string& button) = 0;
    // Walk stick, -1..1 each (x right, y forward).
    virtual void SetMove(Vector2 move) = 0;
    // Turns the view by these degrees (yaw right, pitch down) given how many degrees one look
    // unit turns (a controller turns no faster than its stick pushed fully).
    virtual void Look(float yawDegrees, float pitchDegrees, float degreesPerUnitX, float degreesPerUnitY) = 0;
    // Look turn sent but not yet applied to the view, in degrees (x yaw, y pitch down).
    virtual Vector2 LookInFlight() const = 0;
};

}  // namespace sf::autoplay
