#pragma once
// Lays out one arena: ground, perimeter, buildings, containers, cover, spawn points and the
// player's start, without overlaps and with open lanes around the start and the spawns.
#include <random>
#include <string>
#include <vector>

#include "MapThemes.h"

namespace mapgen {

// The ground reaches this far beyond the perimeter walls, under the player's view of them.
inline constexpr float kGroundBeyondWalls = 4.0f;

enum class Kind { Ground, Perimeter, Building, Container, Crate, LowWall, Tower, Barrel, Vehicle, VehicleCabin, LampPost, LampHead };

struct Block {
    Kind kind;
    float x, y, z;     // centre of the base
    float sx, sy, sz;  // size along the block's own axes
    float yaw;         // 0 or 90 degrees
    bool lowCover;     // soldiers crouch behind it
};

struct Point {
    float x, z;
    float yaw;
};

struct ArenaLayout {
    std::vector<Block> blocks;
    std::vector<Point> spawnPoints;
    std::vector<Point> coverPoints;
    Point playerStart;
};

ArenaLayout LayOut(const MapTheme& theme);

}  // namespace mapgen
