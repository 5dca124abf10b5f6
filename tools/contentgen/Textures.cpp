// Ground and wall textures, 256x256 and seamless: every noise lattice wraps at the tile edge and
// every pattern (bricks, planks, panels) repeats a whole number of times across it.
#include <cmath>
#include <functional>
#include <string>

#include "Generators.h"
#include "Noise.h"

namespace contentgen {
namespace {

constexpr int kSize = 256;

using Texel = std::function<Color(float u, float v)>;

Color Grey(float v) { return {Clamp01(v), Clamp01(v), Clamp01(v), 1}; }

Color Sand(float u, float v) {
    const float n = TileFbm(u, v, 4, 6, 101);
    // Wind ripples: waves along u, bent by noise, a whole number of periods per tile.
    const float ripple = 0.5f + 0.5f * std::sin(2 * kPi * (u * 12 + v * 2) + n * 6);
    const float grain = Hash01(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 103);
    const Color base = Mix(Hex(0xc9a46a), Hex(0xe8cf9a), n);
    return Shade(base, 0.9f + ripple * 0.12f + (grain - 0.5f) * 0.12f);
}

Color Snow(float u, float v) {
    const float n = TileFbm(u, v, 4, 5, 201);
    const float sparkle = Hash01(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 203) > 0.985f ? 0.08f : 0.0f;
    const Color base = Mix(Hex(0xc6d4e6), Hex(0xf7faff), SmoothStep(0.3f, 0.75f, n));
    return {Clamp01(base.r + sparkle), Clamp01(base.g + sparkle), Clamp01(base.b + sparkle), 1};
}

Color Concrete(float u, float v) {
    const float n = TileFbm(u, v, 4, 6, 301);
    const float stains = TileFbm(u, v, 2, 3, 303);
    const float pores = Hash01(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 305) > 0.97f ? -0.12f : 0.0f;
    // Expansion joints a quarter in from the edges, so they repeat evenly across tiles.
    auto joint = [](float t) { return std::abs(std::fmod(t * 2, 1.0f) - 0.5f) < 0.004f; };
    const float seam = (joint(u) || joint(v)) ? -0.1f : 0.0f;
    return Grey(0.5f + (n - 0.5f) * 0.25f - SmoothStep(0.55f, 0.8f, stains) * 0.1f + pores + seam);
}

Color Asphalt(float u, float v) {
    const float n = TileFbm(u, v, 8, 4, 401);
    const float stone = Hash01(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 403);
    const float chip = stone > 0.9f ? 0.12f : (stone < 0.08f ? -0.06f : 0.0f);
    return Grey(0.22f + (n - 0.5f) * 0.12f + chip);
}

Color Grass(float u, float v) {
    const float n = TileFbm(u, v, 4, 5, 501);
    // Blades: fine noise stretched along v reads as grass at a distance.
    const float blades = TileNoise(u * 128, v * 32, 128, 32, 503) * 0.6f + TileNoise(u * 64, v * 16, 64, 16, 505) * 0.4f;
    const float patches = TileFbm(u, v, 2, 3, 507);
    const Color green = Mix(Hex(0x3f6b22), Hex(0x7aa83a), blades);
    return Shade(Mix(green, Hex(0x8a8a40), SmoothStep(0.6f, 0.8f, patches) * 0.5f), 0.8f + n * 0.4f);
}

Color Metal(float u, float v) {
    // Brushed steel panels, four per tile, with rivets near the corners.
    const float brush = TileNoise(u * 4, v * 256, 4, 256, 601) * 0.5f + TileNoise(u * 16, v * 128, 16, 128, 603) * 0.5f;
    const float pu = std::fmod(u * 2, 1.0f), pv = std::fmod(v * 2, 1.0f);
    const float edge = std::min(std::min(pu, 1 - pu), std::min(pv, 1 - pv));
    float shade = 0.55f + (brush - 0.5f) * 0.15f + TileFbm(u, v, 2, 3, 605) * 0.1f;
    if (edge < 0.01f) shade *= 0.55f;
    else if (edge < 0.02f) shade *= 1.15f;
    for (float ru : {0.05f, 0.95f})
        for (float rv : {0.05f, 0.95f}) {
            const float d = std::hypot(pu - ru, pv - rv);
            if (d < 0.02f) shade = 0.75f - d * 12;
            else if (d < 0.026f) shade *= 0.6f;
        }
    return Mix(Grey(shade), Hex(0x9fb4c8), 0.12f);
}

Color Wood(float u, float v) {
    // Eight planks across the tile, each with its own tint and ring offset.
    const int plank = static_cast<int>(v * 8);
    const float inPlank = v * 8 - plank;
    const float tint = Hash01(plank, 0, 701);
    const float warp = TileFbm(u, v, 4, 4, 703);
    const float rings = 0.5f + 0.5f * std::sin(2 * kPi * (inPlank * 3 + warp * 4 + tint * 7) + std::sin(2 * kPi * u * 2) * 1.5f);
    const float grain = TileNoise(u * 256, v * 16, 256, 16, 705);
    Color c = Mix(Hex(0x6b4423), Hex(0xb07a45), rings * 0.6f + grain * 0.25f + tint * 0.15f);
    if (inPlank < 0.04f || inPlank > 0.97f) c = Shade(c, 0.45f);
    return c;
}

Color Brick(float u, float v) {
    // Eight rows of four bricks, every other row shifted by half a brick.
    const int row = static_cast<int>(v * 8);
    const float by = v * 8 - row;
    const float shifted = u * 4 + (row % 2 ? 0.5f : 0.0f);
    const int col = static_cast<int>(std::floor(shifted));
    const float bx = shifted - col;
    const float n = TileFbm(u, v, 8, 4, 801);
    const float mortar = std::min(std::min(bx, 1 - bx) * 2.0f, std::min(by, 1 - by));
    if (mortar < 0.06f) return Grey(0.62f + (n - 0.5f) * 0.2f);
    const float tint = Hash01(col & 3, row, 803);
    const Color brick = Mix(Hex(0x8a3324), Hex(0xb8573a), tint);
    const float bevel = mortar < 0.1f ? 0.85f : 1.0f;
    return Shade(brick, (0.82f + n * 0.36f) * bevel);
}

Color Rust(float u, float v) {
    const float n = TileFbm(u, v, 4, 6, 901);
    const float flakes = TileFbm(u, v, 8, 3, 903);
    const float metal = SmoothStep(0.62f, 0.7f, TileFbm(u, v, 3, 4, 905));
    const Color rust = Mix(Hex(0x5a2610), Hex(0xb8602a), n);
    const Color pitted = Shade(rust, 0.75f + flakes * 0.45f);
    return Mix(pitted, Grey(0.45f + n * 0.15f), metal * 0.8f);
}

struct Texture {
    const char* name;
    Color (*texel)(float u, float v);
};

const Texture kTextures[] = {
    {"Sand", Sand}, {"Snow", Snow},   {"Concrete", Concrete}, {"Asphalt", Asphalt}, {"Grass", Grass},
    {"Metal", Metal}, {"Wood", Wood}, {"Brick", Brick},       {"Rust", Rust},
};

}  // namespace

void GenerateTextures(ContentWriter& out) {
    for (const Texture& t : kTextures) {
        Canvas c(kSize, kSize);
        c.FillAll([&](float x, float y) { return t.texel(x / kSize, y / kSize); });
        out.Picture(std::string("Game/Textures/") + t.name, c);
    }
}

}  // namespace contentgen
