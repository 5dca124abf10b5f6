#pragma once
// Names the soldiers share with the game: the global event that ends a level, the message that
// sets the idle behaviour, and the tag of the player they fight.
namespace sf::soldier {

inline constexpr const char* kGameOverEvent = "GameOver";
inline constexpr const char* kSetIdleBehaviourMessage = "SetIdleBehavioueType";
inline constexpr const char* kPlayerTag = "Player";

}  // namespace sf::soldier
