#pragma once
namespace sf::soldier {
// Registers SoldierAI, SoldierGun, SoldierVoice and CoverPoint with the component registry.
void RegisterSoldierComponents();
}  // namespace sf::soldier
