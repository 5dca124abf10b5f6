// Deterministic randomness for the generators: every picture and sound uses its own fixed seed,
// so a build always produces the same files.
#pragma once

#include <cstdint>

namespace contentgen {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    float Uniform();                      // [0, 1)
    float Range(float lo, float hi);      // [lo, hi)
    int Int(int lo, int hi);              // [lo, hi]

private:
    uint64_t state_;
};

// Value noise on a lattice that wraps every `periodX` cells across and `periodY` cells down, so
// textures sampled over [0, periodX) x [0, periodY) tile seamlessly. Result in [0, 1].
float TileNoise(float x, float y, int periodX, int periodY, uint32_t seed);
// Sum of octaves of TileNoise; (u, v) in [0, 1) over one tile, `cells` lattice cells on the
// first octave. Result roughly in [0, 1].
float TileFbm(float u, float v, int cells, int octaves, uint32_t seed);
// Plain hash to [0, 1] for per-cell variation.
float Hash01(int x, int y, uint32_t seed);

}  // namespace contentgen
