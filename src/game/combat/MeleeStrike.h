#pragma once
// The level's melee strike: one ray from the player's eyes on the melee weapon's second mask;
// a bone takes its multiplier as damage through the enemy's Health and shows its hit effect,
// anything else shows the ground impact.
namespace sf::fps {
class MeleeAttack;
}

namespace combat {

inline constexpr float kMeleeReach = 3.5f;
inline constexpr float kMeleeEffectSeconds = 2.0f;

void MeleeStrike(sf::fps::MeleeAttack& melee);

}  // namespace combat
