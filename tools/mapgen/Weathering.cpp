/*
 * Works out a brightness factor for a surface point from its position, normal and seed alone, so
 * equal inputs give equal tones. Two sizes of noise make the stains; steep faces also get a damp
 * foot and streaks.
 */
#include "Weathering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mapgen {
namespace {
constexpr float kDampHeight = 0.7f;     // metres: how high the dark band at a wall's foot reaches
constexpr float kDampDarkening = 0.22f;
constexpr float kStainSize = 3.0f;      // metres across a stain
constexpr float kStainStrength = 0.2f;
constexpr float kStreakWidth = 0.8f;    // rain streaks down the walls

// Unsigned arithmetic lets negative coordinates wrap without overflow.
float Hash(int x, int y, int z, unsigned seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(z) * 2147483647u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // 24 bits fit a float exactly, so the result runs from 0 to 1 inclusive.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

// Flat at both ends, so no crease shows where lattice cells meet.
float Smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise on a unit lattice, in [0, 1].
float Noise(float x, float y, float z, unsigned seed) {
    // Floor, not a bare cast: -0.3 must fall in cell -1 with fraction 0.7.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)), iz = static_cast<int>(std::floor(z));
    const float fx = Smooth(x - ix), fy = Smooth(y - iy), fz = Smooth(z - iz);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    auto at = [&](int dx, int dy, int dz) { return Hash(ix + dx, iy + dy, iz + dz, seed); };
    const float x00 = lerp(at(0, 0, 0), at(1, 0, 0), fx), x10 = lerp(at(0, 1, 0), at(1, 1, 0), fx);
    const float x01 = lerp(at(0, 0, 1), at(1, 0, 1), fx), x11 = lerp(at(0, 1, 1), at(1, 1, 1), fx);
    return lerp(lerp(x00, x10, fy), lerp(x01, x11, fy), fz);
}

}  // namespace

float Grime(Vec3 p, Vec3 n, unsigned seed) {
    const float stain = Noise(p.x / kStainSize, p.y / kStainSize, p.z / kStainSize, seed) * 0.65f +
                        Noise(p.x / (kStainSize * 0.4f), p.y / (kStainSize * 0.4f), p.z / (kStainSize * 0.4f), seed + 1) * 0.35f;
    // The weights add to 1, so tone runs from 1.07 down to 0.87.
    float tone = 1 + kStainStrength * (0.35f - stain);
    if (std::abs(n.y) < 0.5f) {
        tone -= kDampDarkening * std::exp(-std::max(p.y, 0.0f) / kDampHeight);
        // Streaks: a lattice along the wall only, stretched down its height.
        const float along = (std::abs(n.x) > std::abs(n.z) ? p.z : p.x) / kStreakWidth;
        tone -= 0.1f * std::max(0.0f, Noise(along, p.y / 6, 0, seed + 2) - 0.55f) * 2.2f;
    }
    // The darkest sum, 0.87 - 0.22 - 0.10 = 0.55, is held at 0.65.
    return std::clamp(tone, 0.65f, 1.08f);
}

}  // namespace mapgen
