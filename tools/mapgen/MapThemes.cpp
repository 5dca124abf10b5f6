/*
 * Holds the fixed table that the map generator's arenas are described by, and hands it out
 * read-only. Nothing is computed here: a row is plain data that other code turns into an arena.
 * SceneJson writes its title, half size and sky into the scene, and Style picks a texture and tint
 * from it by block kind. Containers and barrels take only the accent tint, since their textures
 * are fixed there. The row's seed is also passed on to the block meshes, so it serves more than
 * the layout.
 */
#include "MapThemes.h"

namespace mapgen {

// Rows are filled by position, in the order MapTheme, SkyPalette and PropCounts declare their
// fields, so swapping two neighbours of one type, such as crates and low walls, still compiles. A
// new field belongs in the same place in every row. With fewer than seven rows the rest would be
// themes with empty names and zero sizes. The sun's height must stay positive to keep it above the
// horizon: at rk7's 18 degrees a 3 m wall throws a shadow of about 3 / tan 18 = 9.2 m.
const std::array<MapTheme, 7>& Themes() {
    // Each arena: its look and layout, then its sky: zenith, horizon, below, fog and its density,
    // ambient, sun colour and strength, the sun's height and heading, the disc's size; then its
    // props: barrels, vehicles, lamps.
    static const std::array<MapTheme, 7> themes = {{
        {"rk1", "DesertOutpost", 101, 36, "Game/Textures/Sand", "Game/Textures/Brick", "Game/Textures/Concrete",
         "Game/Textures/Wood", {0.93f, 0.82f, 0.62f}, {0.86f, 0.70f, 0.52f}, {0.90f, 0.80f, 0.64f},
         {0.72f, 0.58f, 0.40f}, {0.55f, 0.62f, 0.45f}, 5, 6, 14, 8, 2, 4.0f,
         {{0.24f, 0.48f, 0.82f}, {0.92f, 0.84f, 0.68f}, {0.66f, 0.54f, 0.36f}, {0.90f, 0.80f, 0.62f}, 0.006f,
          {0.58f, 0.55f, 0.52f}, {1.0f, 0.92f, 0.76f}, 0.95f, 52, -35, 0.04f},
         {8, 3, 2}},
        {"rk2", "SnowyBase", 202, 38, "Game/Textures/Snow", "Game/Textures/Concrete", "Game/Textures/Metal",
         "Game/Textures/Wood", {0.95f, 0.97f, 1.0f}, {0.70f, 0.74f, 0.80f}, {0.58f, 0.64f, 0.70f},
         {0.55f, 0.45f, 0.35f}, {0.80f, 0.25f, 0.20f}, 4, 8, 12, 6, 3, 4.5f,
         {{0.34f, 0.48f, 0.70f}, {0.84f, 0.88f, 0.94f}, {0.82f, 0.85f, 0.90f}, {0.84f, 0.88f, 0.94f}, 0.010f,
          {0.55f, 0.60f, 0.70f}, {1.0f, 0.95f, 0.88f}, 0.8f, 28, 140, 0.03f},
         {6, 3, 4}},
        {"rk3", "UrbanBlockAtNight", 303, 34, "Game/Textures/Asphalt", "Game/Textures/Brick", "Game/Textures/Brick",
         "Game/Textures/Metal", {0.70f, 0.70f, 0.76f}, {0.62f, 0.40f, 0.34f}, {0.55f, 0.50f, 0.48f},
         {0.45f, 0.50f, 0.56f}, {0.95f, 0.80f, 0.30f}, 7, 4, 10, 6, 2, 6.0f,
         {{0.02f, 0.03f, 0.08f}, {0.12f, 0.13f, 0.22f}, {0.05f, 0.05f, 0.06f}, {0.10f, 0.11f, 0.17f}, 0.012f,
          {0.42f, 0.44f, 0.56f}, {0.55f, 0.62f, 0.85f}, 0.7f, 40, -120, 0.025f},
         {6, 4, 8}},
        {"rk4", "ForestCamp", 404, 40, "Game/Textures/Grass", "Game/Textures/Wood", "Game/Textures/Wood",
         "Game/Textures/Wood", {0.45f, 0.62f, 0.34f}, {0.48f, 0.36f, 0.24f}, {0.56f, 0.42f, 0.28f},
         {0.50f, 0.38f, 0.26f}, {0.26f, 0.42f, 0.22f}, 4, 3, 12, 10, 8, 3.5f,
         {{0.30f, 0.50f, 0.72f}, {0.70f, 0.80f, 0.78f}, {0.30f, 0.36f, 0.24f}, {0.58f, 0.68f, 0.62f}, 0.012f,
          {0.50f, 0.56f, 0.50f}, {1.0f, 0.94f, 0.78f}, 0.85f, 45, 60, 0.035f},
         {6, 2, 3}},
        {"rk5", "Docks", 505, 42, "Game/Textures/Concrete", "Game/Textures/Concrete", "Game/Textures/Rust",
         "Game/Textures/Wood", {0.62f, 0.62f, 0.60f}, {0.50f, 0.52f, 0.54f}, {0.75f, 0.42f, 0.26f},
         {0.60f, 0.46f, 0.30f}, {0.20f, 0.45f, 0.70f}, 3, 14, 10, 4, 3, 4.0f,
         {{0.45f, 0.52f, 0.60f}, {0.74f, 0.77f, 0.80f}, {0.34f, 0.36f, 0.38f}, {0.68f, 0.72f, 0.76f}, 0.011f,
          {0.60f, 0.62f, 0.66f}, {0.90f, 0.90f, 0.88f}, 0.6f, 35, -60, 0.02f},
         {14, 2, 5}},
        {"rk6", "Factory", 606, 36, "Game/Textures/Concrete", "Game/Textures/Brick", "Game/Textures/Metal",
         "Game/Textures/Rust", {0.55f, 0.55f, 0.53f}, {0.58f, 0.38f, 0.30f}, {0.55f, 0.58f, 0.60f},
         {0.62f, 0.40f, 0.25f}, {0.90f, 0.70f, 0.15f}, 5, 6, 14, 6, 4, 7.0f,
         {{0.30f, 0.28f, 0.32f}, {0.78f, 0.58f, 0.40f}, {0.30f, 0.26f, 0.22f}, {0.62f, 0.50f, 0.40f}, 0.013f,
          {0.55f, 0.48f, 0.44f}, {1.0f, 0.74f, 0.46f}, 0.8f, 30, 200, 0.045f},
         {12, 2, 5}},
        {"rk7", "Ruins", 707, 38, "Game/Textures/Sand", "Game/Textures/Brick", "Game/Textures/Brick",
         "Game/Textures/Concrete", {0.70f, 0.64f, 0.54f}, {0.60f, 0.52f, 0.44f}, {0.66f, 0.58f, 0.50f},
         {0.58f, 0.56f, 0.52f}, {0.40f, 0.48f, 0.36f}, 6, 2, 12, 12, 6, 3.0f,
         {{0.16f, 0.20f, 0.42f}, {0.98f, 0.56f, 0.28f}, {0.30f, 0.22f, 0.20f}, {0.85f, 0.55f, 0.40f}, 0.007f,
          {0.58f, 0.48f, 0.46f}, {1.0f, 0.64f, 0.36f}, 0.95f, 18, -100, 0.05f},
         {6, 2, 2}},
    }};
    // Built on the first call and kept until the program ends, so callers may hold references to a
    // theme instead of copying its strings.
    return themes;
}

}  // namespace mapgen
