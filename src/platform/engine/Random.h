#pragma once
// The engine's seedable random source: every random choice in the game goes through it, so a
// seed reproduces a run.
#include <cstdint>

#include "platform/engine/Math.h"

namespace sf {

class Random {
public:
    static void Seed(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
    static std::uint64_t Next();
    // Numbers drawn since the last Seed: where two runs of one seed part, this tells whether a
    // draw came between.
    static std::uint64_t Draws();
};

}  // namespace sf
