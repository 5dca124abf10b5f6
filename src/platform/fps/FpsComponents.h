#pragma once
namespace sf::fps {
// Registers the framework's component types with the component registry and names its layers:
// FirstPersonController, PlayerEventHandler, DamageHandler, PlayerDamageHandler, Inventory,
// WeaponHandler, Weapon, Shooter, Reloader, MeleeAttack, ShellEjector, Grenade, Explosion,
// MobileInput.
void RegisterFpsComponents();
}  // namespace sf::fps
