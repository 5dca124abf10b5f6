#include "MapThemes.h"

namespace mapgen {

const std::array<MapTheme, 7>& Themes() {
    static const std::array<MapTheme, 7> themes = {{
        {"rk1", "DesertOutpost", 101, 36, "Game/Textures/Sand", "Game/Textures/Brick", "Game/Textures/Concrete",
         "Game/Textures/Wood", {0.93f, 0.82f, 0.62f}, {0.86f, 0.70f, 0.52f}, {0.90f, 0.80f, 0.64f},
         {0.72f, 0.58f, 0.40f}, {0.55f, 0.62f, 0.45f}, 5, 6, 14, 8, 2, 4.0f},
        {"rk2", "SnowyBase", 202, 38, "Game/Textures/Snow", "Game/Textures/Concrete", "Game/Textures/Metal",
         "Game/Textures/Wood", {0.95f, 0.97f, 1.0f}, {0.70f, 0.74f, 0.80f}, {0.58f, 0.64f, 0.70f},
         {0.55f, 0.45f, 0.35f}, {0.80f, 0.25f, 0.20f}, 4, 8, 12, 6, 3, 4.5f},
        {"rk3", "UrbanBlockAtNight", 303, 34, "Game/Textures/Asphalt", "Game/Textures/Brick", "Game/Textures/Brick",
         "Game/Textures/Metal", {0.42f, 0.42f, 0.46f}, {0.62f, 0.40f, 0.34f}, {0.55f, 0.50f, 0.48f},
         {0.45f, 0.50f, 0.56f}, {0.95f, 0.80f, 0.30f}, 7, 4, 10, 6, 2, 6.0f},
        {"rk4", "ForestCamp", 404, 40, "Game/Textures/Grass", "Game/Textures/Wood", "Game/Textures/Wood",
         "Game/Textures/Wood", {0.45f, 0.62f, 0.34f}, {0.48f, 0.36f, 0.24f}, {0.56f, 0.42f, 0.28f},
         {0.50f, 0.38f, 0.26f}, {0.26f, 0.42f, 0.22f}, 4, 3, 12, 10, 8, 3.5f},
        {"rk5", "Docks", 505, 42, "Game/Textures/Concrete", "Game/Textures/Concrete", "Game/Textures/Rust",
         "Game/Textures/Wood", {0.62f, 0.62f, 0.60f}, {0.50f, 0.52f, 0.54f}, {0.75f, 0.42f, 0.26f},
         {0.60f, 0.46f, 0.30f}, {0.20f, 0.45f, 0.70f}, 3, 14, 10, 4, 3, 4.0f},
        {"rk6", "Factory", 606, 36, "Game/Textures/Concrete", "Game/Textures/Brick", "Game/Textures/Metal",
         "Game/Textures/Rust", {0.55f, 0.55f, 0.53f}, {0.58f, 0.38f, 0.30f}, {0.55f, 0.58f, 0.60f},
         {0.62f, 0.40f, 0.25f}, {0.90f, 0.70f, 0.15f}, 5, 6, 14, 6, 4, 7.0f},
        {"rk7", "Ruins", 707, 38, "Game/Textures/Sand", "Game/Textures/Brick", "Game/Textures/Brick",
         "Game/Textures/Concrete", {0.70f, 0.64f, 0.54f}, {0.60f, 0.52f, 0.44f}, {0.66f, 0.58f, 0.50f},
         {0.58f, 0.56f, 0.52f}, {0.40f, 0.48f, 0.36f}, 6, 2, 12, 12, 6, 3.0f},
    }};
    return themes;
}

}  // namespace mapgen
