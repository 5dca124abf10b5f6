#pragma once
// What a script's step sees of the objects it names, as a player looking at the screen would:
// finding the one object a name means, whether it shows, whether a finger can press it, and
// the state of its toggle, control and text. Each question answers why not in a few words, so
// a failed step can say what it saw instead.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace sf {
class GameObject;
}

namespace sfapp {

struct Target {
    sf::GameObject* object = nullptr;
    std::string problem;  // why there is no object: none of that name, or more than one
    bool ambiguous = false;  // more than one: not even "hidden" can be said of the name
};

// NAME, or A/NAME (A/B/NAME ...) for a NAME below an A at any depth: the one active object of
// that name. More than one is a problem that lists them, never a silent first pick.
Target FindTarget(const std::string& path);

// Empty when the object shows on the screen; otherwise why not. Objects outside the interface
// show while they are active.
std::string WhyNotVisible(const sf::GameObject& object);

// Empty when a tap at the object's centre reaches it (visible, interactable, not covered by
// another object), with that centre as a screen point; otherwise why not.
std::string WhyNotPressable(const sf::GameObject& object, sf::Vector2& screenPoint);

// The interface state a step reads; an error text when the object has no such part.
struct Reading {
    bool value = false;
    std::string text;
    std::string problem;
};
Reading ToggleOn(const sf::GameObject& object);
Reading Interactable(const sf::GameObject& object);
// Its own text or input field, else the first text below it.
Reading ShownText(const sf::GameObject& object);
// Empty text when the object's centre (at) or size on the canvas is within a reference unit of
// `wanted`; otherwise what it is.
Reading Placement(const sf::GameObject& object, bool at, sf::Vector2 wanted);
// Empty when every named object lies wholly on the screen (apart: no two of them overlap);
// otherwise the first that does not.
std::string CheckRects(const std::vector<std::string>& paths, bool apart);

}  // namespace sfapp
