#pragma once
// Which keyboard key stands for each of the player's buttons and move directions on the
// desktop. The defaults are the framework's (R reload, space jump, C crouch, left shift run,
// F interact, E / Q next / previous weapon, G grenade, WASD walk); a game may rebind any of
// them. Mouse buttons, the wheel and Escape (the back key) are not rebindable.
#include <string>
#include <vector>

namespace sf::fps {

namespace moves {
inline constexpr const char* kForward = "MoveForward";
inline constexpr const char* kBack = "MoveBack";
inline constexpr const char* kLeft = "MoveLeft";
inline constexpr const char* kRight = "MoveRight";
inline constexpr const char* kGrenade = "ThrowGrenade";
}  // namespace moves

class KeyBindings {
public:
    // Every rebindable action, in the order a settings list shows them.
    static const std::vector<std::string>& Actions();
    static std::string DefaultKey(const std::string& action);
    // The key bound now; empty for an action that is not rebindable.
    static std::string KeyOf(const std::string& action);
    // Binds a key; a key another action held moves to this one, and that action gets this
    // action's old key, so no key ever stands for two actions. Unknown actions change nothing.
    static void Bind(const std::string& action, const std::string& key);
    static void ResetAll();
};

}  // namespace sf::fps
