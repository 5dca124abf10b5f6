#pragma once
// The level's pool as the combat code uses it: effects and bullets come from GameManager's
// pool and go back after a while, through the utility's in-game delay so that a return due
// after the level has ended is dropped with the level.
#include <string>

#include "platform/engine/Math.h"

namespace sf {
class GameObject;
}

namespace combat {

// An instance of the template from the level's pool; null outside a level.
sf::GameObject* SpawnFromPool(const std::string& templatePath, const sf::Vector3& position,
                              const sf::Quaternion& rotation);
// Back to the level's pool now.
void ReturnToPool(sf::GameObject* object);
// Back to the level's pool after `seconds` of game time, while the level still runs.
void ReturnToPoolAfter(sf::GameObject* object, float seconds);

}  // namespace combat
