#pragma once
// The look and layout character of each of the seven arenas.
#include <array>
#include <string>

namespace mapgen {

struct Rgb {
    float r, g, b;
};

// The sky, the fog and the light of an arena, chosen together so they tell one time of day.
struct SkyPalette {
    Rgb zenith, horizon, below;  // the dome from the top down to under the horizon
    Rgb fog;
    float fogDensity;
    Rgb ambient;                 // the sky's light on every surface
    Rgb sun;
    float sunIntensity;
    float sunPitch, sunYaw;      // degrees: the sun's height over the horizon and where it shines to
    float sunSize;               // the disc's angular radius, radians
};

// The small things that give an arena its character and more cover.
struct PropCounts {
    int barrels;   // oil drums in twos and threes
    int vehicles;  // cars and vans, left where they stopped
    int lamps;     // posts with a glowing head
};

struct MapTheme {
    std::string scene;        // "rk1" … "rk7"
    std::string title;        // what the arena is, for the scene's name
    unsigned seed;            // the layout's fixed seed
    float halfSize;           // half the arena's side, metres
    std::string groundTexture, wallTexture, blockTexture, coverTexture;
    Rgb groundTint, wallTint, blockTint, coverTint, accentTint;
    int buildings;            // large blocks with room around them
    int containers;           // long boxes, stacked now and then
    int crates;               // small cover boxes
    int lowWalls;             // sandbags, barriers, hedges
    int towers;               // tall thin blocks (watch towers, chimneys, pillars)
    float wallHeight;         // the perimeter
    SkyPalette sky;
    PropCounts props;
};

const std::array<MapTheme, 7>& Themes();

}  // namespace mapgen
