#pragma once
// What a launcher's shot does where it lands, read from the templates the shot is made of: the
// round's launch ray finds the spot, a shell flies there and sets off an explosion. A player
// learns this from the first shot; the bot reads it to keep its own feet out of the blast.
#include <optional>
#include <string>

namespace sf::combat {

struct ShotBlast {
    float radius = 0.0f;   // metres; the damage falls to nothing at this distance
    float damage = 0.0f;   // at the centre
    float shellSpeed = 0.0f;  // metres a second the shell flies to the spot
};

// The blast of a shot made from this projectile template; empty for a bullet that hits
// directly (or a template that cannot be read).
std::optional<ShotBlast> BlastOfShot(const std::string& projectileTemplate);

}  // namespace sf::combat
