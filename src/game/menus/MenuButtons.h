#pragma once
// What every menu button and toggle does first: the button sound. Listeners are keyed by their
// owner, so a window that is rebuilt does not answer twice.
#include <functional>
#include <string>

namespace sf {
class Button;
class Toggle;
class Transform;
}  // namespace sf

namespace menus {

void PlayButtonSound();

// Wires a click: the button sound, then `action`. Nothing happens for a missing button.
void OnClick(sf::Button* button, const void* owner, const std::string& key, std::function<void()> action);
void OnToggle(sf::Toggle* toggle, const void* owner, const std::string& key, std::function<void(bool)> action);

// The button or toggle of a named child anywhere below `root`, or null.
sf::Button* FindButton(sf::Transform* root, const std::string& name);
sf::Toggle* FindToggle(sf::Transform* root, const std::string& name);

// A toast in the player's language: the text of `term`, "{0}" replaced by `value` when given.
void Toast(const std::string& term, const std::string& value = {});

}  // namespace menus
