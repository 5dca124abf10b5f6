#pragma once
// What the balance report asks of a level run about the player: the damage each kind of harm
// dealt (bullet, explosion, melee, fall, hazard), the kind of the lethal hit, and how long each
// weapon was held. It listens on the
// player's damage handler and is told of every frame while the level's scene lives.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace sf {
class GameObject;
}
namespace sf::fps {
class WeaponHandler;
}

namespace sfapp {

class PlayerWatch {
public:
    // Starts watching the player.
    void Watch(sf::GameObject& player);
    // One frame of `seconds` has passed.
    void Frame(float seconds);
    // "damageBy" (kind -> damage), "heldFor" (weapon -> seconds) and, after a death, "killedBy".
    void AddTo(nlohmann::json& line) const;

private:
    sf::fps::WeaponHandler* weapons_ = nullptr;  // lives with the player, as long as the scene
    std::map<std::string, float> damageBy_;
    std::map<std::string, float> heldFor_;
    std::string killedBy_;
};

}  // namespace sfapp
