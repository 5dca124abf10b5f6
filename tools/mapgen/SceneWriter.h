#pragma once
// Writes an arena as a scene file the engine loads ("Scenes/rkN").
#include <string>

#include "ArenaLayout.h"
#include "MapThemes.h"

namespace mapgen {

// The scene's objects: the level's systems and player from their templates, the lights, then the
// arena's blocks, spawn points ("spwan") and cover points.
std::string SceneJson(const MapTheme& theme, const ArenaLayout& layout);

}  // namespace mapgen
