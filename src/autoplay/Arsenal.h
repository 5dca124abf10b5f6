#pragma once
// The bot's view of its own weapons, as a player reads them off the weapon button and the
// ammunition counter: which weapons it holds, how much each has left, and which suits the
// fight at hand. Switching itself goes through the weapon buttons (next / previous).
#include <optional>
#include <string>
#include <vector>

#include "autoplay/BotTuning.h"

namespace sf::fps {
class WeaponHandler;
class Weapon;
}  // namespace sf::fps

namespace sf::autoplay {

enum class WeaponKind { Gun, Launcher, Knife, Grenade };

struct OwnedWeapon {
    std::string name;
    int index = 0;         // position in the handler's list
    WeaponKind kind = WeaponKind::Gun;
    int rounds = 0;        // loaded plus spare
    float strength = 0.0f; // damage per second it can put out
};

class Arsenal {
public:
    explicit Arsenal(const BotTuning& tuning) : tuning_(tuning) {}

    std::vector<OwnedWeapon> Owned(const fps::WeaponHandler& handler) const;
    // The weapon to fight with at this distance (never the grenade); the knife only when the
    // enemy is very close and no firearm has a round left.
    std::optional<OwnedWeapon> BestFor(const fps::WeaponHandler& handler, float distance) const;
    std::optional<OwnedWeapon> Grenade(const fps::WeaponHandler& handler) const;
    // +1 (next) or -1 (previous): the shorter way round the held weapons to `index`; 0 when
    // it is already wielded.
    static int StepToward(const fps::WeaponHandler& handler, int index);
    static WeaponKind KindOf(const fps::Weapon& weapon);

private:
    const BotTuning& tuning_;
};

}  // namespace sf::autoplay
