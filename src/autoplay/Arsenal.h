#pragma once
// The bot's view of its own weapons, as a player reads them off the weapon button and the
// ammunition counter and knows them from having fired them: which weapons it holds, how much
// each has left, how hard each hits, whose shot explodes where it lands (and how
// near that is safe), and which suits the fight at hand. Switching itself goes through the
// weapon buttons (next / previous).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/BotTuning.h"
#include "game/combat/ShotBlast.h"

namespace sf::fps {
class WeaponHandler;
class Weapon;
}  // namespace sf::fps

namespace sf::autoplay {

enum class WeaponKind { Gun, Launcher, Knife, Grenade };

struct OwnedWeapon {
    std::string name;
    int index = 0;          // position in the handler's list
    WeaponKind kind = WeaponKind::Gun;
    int rounds = 0;         // loaded plus spare
    float strength = 0.0f;  // damage per second it puts out
    float blastRadius = 0.0f;  // a launcher's: its shot hurts everything this near where it lands
    float safeRange = 0.0f; // a launcher's shot must land at least this far away (metres)
};

class Arsenal {
public:
    explicit Arsenal(const BotTuning& tuning) : tuning_(tuning) {}

    std::vector<OwnedWeapon> Owned(const fps::WeaponHandler& handler) const;
    // The weapon to fight with at this distance (never the grenade); a launcher only where its
    // blast cannot reach the bot, and when taken out anew with a step to spare; the knife only
    // when the enemy is very close and no firearm has a round left.
    std::optional<OwnedWeapon> BestFor(const fps::WeaponHandler& handler, float distance) const;
    std::optional<OwnedWeapon> Grenade(const fps::WeaponHandler& handler) const;
    std::optional<OwnedWeapon> Wielded(const fps::WeaponHandler& handler) const;
    // Whether this weapon may be fired at an enemy this far away.
    static bool UsableAt(const OwnedWeapon& weapon, float distance);
    // +1 (next) or -1 (previous): the shorter way round the held weapons to `index`; 0 when
    // it is already wielded.
    static int StepToward(const fps::WeaponHandler& handler, int index);

private:
    std::optional<combat::ShotBlast> BlastOf(const fps::Weapon& weapon) const;
    WeaponKind KindOf(const fps::Weapon& weapon) const;
    float Strength(const fps::Weapon& weapon) const;

    const BotTuning& tuning_;
    mutable std::map<std::string, std::optional<combat::ShotBlast>> blasts_;  // by projectile template
};

}  // namespace sf::autoplay
