#pragma once
// Where the autoplay bot plugs into a level run: given the level's player, it takes over the
// player's input, and lets go of it again. Empty until the bot is built in; a --bot run then
// refuses to start.
#include <functional>

namespace sf {
class GameObject;
}

namespace sfapp {

inline std::function<void(sf::GameObject* player)> attachBot;
inline std::function<void(sf::GameObject* player)> detachBot;

}  // namespace sfapp
