#pragma once
// Keeps a set of control rectangles on the screen and apart. Every rectangle is brought inside
// the screen (one larger than the screen is centred on it); then, in order, each solid one
// keeps its place when that is free of the ones before it, and otherwise moves to the nearest
// free place. Order is priority: the control the player just placed goes first and stays where
// it was put. Pure geometry, canvas units.
#include <vector>

#include "platform/engine/ui/UiRect.h"

struct FitBox {
    sf::UiRect rect;
    bool solid = true;  // false: a backdrop area (the look pad) that other controls may lie on
};

class TouchLayoutFit {
public:
    // Moves the boxes in place; answers whether every solid pair ends apart.
    static bool Fit(std::vector<FitBox>& boxes, const sf::UiRect& screen);
    static sf::UiRect Inside(const sf::UiRect& rect, const sf::UiRect& screen);
    static bool Overlap(const sf::UiRect& a, const sf::UiRect& b);
};
