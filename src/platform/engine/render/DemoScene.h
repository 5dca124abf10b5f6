#pragma once
// A scene that exercises every part of the renderer at about a level's load: a textured floor,
// some 300 crates, 12 soldiers of 11 limbs each, smoke, sparks and fire, tracers, a weapon in
// hand on the first-person layer, a sky, and a small heads-up display with text in the game's
// languages. The render tests draw it and the frame figures are measured on it.
#include <string>

#include "platform/engine/Math.h"

namespace sf {

class GameObject;

struct DemoScene {
    // The colour of the crate right in front of the camera (the middle of the screen).
    static constexpr Color kMarkerColor{0.85f, 0.12f, 0.08f, 1.0f};
    static constexpr const char* kSky = "Game/Sky/ClearDay";
    static constexpr const char* kHudText = "SEVENFRONT  第一关  ようこそ  Olá, soldado!";

    GameObject* camera = nullptr;
    GameObject* marker = nullptr;
    GameObject* hudText = nullptr;
    int crates = 0;
    int limbs = 0;

    // Builds the scene into the running engine (the drawing components must be registered for
    // nothing here: everything is made in code).
    static DemoScene Build();
};

}  // namespace sf
