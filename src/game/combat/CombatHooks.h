#pragma once
// Plugs the level's combat into the packages' hooks: the player's shooter and the soldiers'
// guns take their bullets and muzzle flashes from the level's pool, melee swings strike through
// the game's ray, casings come from and go back to the pool, grenades are thrown and returned,
// explosions hurt enemies through Health, and the framework's sounds follow the sound switch.
// Called when the level's GameManager wakes; installing again replaces the same hooks.
void InstallCombatHooks();

namespace combat {
// Seconds a casing lies before it shrinks, when its template has no ShellDrop.
inline constexpr float kDefaultCasingRemoval = 2.0f;
// How fast a casing leaves the ejection port, in the port's frame (right and up).
inline constexpr float kCasingEjectRight = 1.5f;
inline constexpr float kCasingEjectUp = 1.5f;
}  // namespace combat
