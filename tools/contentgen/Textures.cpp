// Ground and wall textures, 256x256 and seamless: every noise lattice wraps at the tile edge and
// every pattern (bricks, planks, panels) repeats a whole number of times across it. A tile covers
// a metre or more of the arena, so each carries what a player sees at a few metres: bricks of
// uneven length with chipped edges, panels with seams, bolts and streaks, planks with nails, cracks.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Generators.h"
#include "Noise.h"

namespace contentgen {
namespace {

constexpr int kSize = 256;

Color Grey(float v) { return {Clamp01(v), Clamp01(v), Clamp01(v), 1}; }
float Grain(float u, float v, uint32_t seed) { return Hash01(static_cast<int>(u * kSize), static_cast<int>(v * kSize), seed); }

// Distance to the nearest line of a wrapped grid of `cells` cells, in cells.
float ToGridLine(float t, int cells) {
    const float f = t * cells - std::floor(t * cells);
    return std::min(f, 1 - f);
}

// Streaks that run down a wall: noise stretched along v.
float Streaks(float u, float v, uint32_t seed) { return TileNoise(u * 48, v * 3, 48, 3, seed) * 0.7f + TileNoise(u * 96, v * 6, 96, 6, seed + 1) * 0.3f; }

// Thin dark cracks where a warped noise crosses its middle value.
float Cracks(float u, float v, int cells, uint32_t seed) {
    const float n = TileFbm(u, v, cells, 4, seed);
    return 1 - SmoothStep(0.0f, 0.012f, std::abs(n - 0.5f));
}

Color Sand(float u, float v) {
    const float n = TileFbm(u, v, 4, 6, 101);
    // Wind ripples: waves along u, bent by noise, a whole number of periods per tile.
    const float ripple = 0.5f + 0.5f * std::sin(2 * kPi * (u * 12 + v * 2) + n * 6);
    const float grain = Grain(u, v, 103);
    // Pebbles: a few cells of a coarse lattice hold a small round stone, dark or light.
    const int pu = static_cast<int>(u * 32), pv = static_cast<int>(v * 32);
    const float cell = Hash01(pu, pv, 105);
    const float r = std::hypot(u * 32 - pu - 0.5f, v * 32 - pv - 0.5f);
    const float stone = 1 - SmoothStep(0.18f, 0.3f, r);
    const float pebble = (cell > 0.9f ? -0.18f : (cell < 0.05f ? 0.1f : 0.0f)) * stone;
    const Color base = Mix(Hex(0xc9a46a), Hex(0xe8cf9a), n);
    const float tracks = SmoothStep(0.62f, 0.75f, TileFbm(u, v, 2, 3, 107)) * 0.08f;
    return Shade(base, 0.9f + ripple * 0.12f + (grain - 0.5f) * 0.12f + pebble - tracks);
}

Color Snow(float u, float v) {
    const float n = TileFbm(u, v, 4, 5, 201);
    const float sparkle = Grain(u, v, 203) > 0.985f ? 0.08f : 0.0f;
    // Trodden, greyer patches and a blue tint in the hollows.
    const float trodden = SmoothStep(0.6f, 0.72f, TileFbm(u, v, 3, 4, 205));
    Color base = Mix(Hex(0xc6d4e6), Hex(0xf7faff), SmoothStep(0.3f, 0.75f, n));
    base = Mix(base, Hex(0xa8b2bf), trodden * 0.45f);
    return {Clamp01(base.r + sparkle), Clamp01(base.g + sparkle), Clamp01(base.b + sparkle), 1};
}

// Poured concrete in one panel a tile: its joint at the edge, four tie holes, rain streaks.
Color Concrete(float u, float v) {
    const float n = TileFbm(u, v, 4, 6, 301);
    const float stains = TileFbm(u, v, 2, 3, 303);
    const float pores = Grain(u, v, 305) > 0.97f ? -0.12f : 0.0f;
    const float joint = std::min(ToGridLine(u, 1), ToGridLine(v, 1));
    float shade = 0.52f + (n - 0.5f) * 0.25f - SmoothStep(0.55f, 0.8f, stains) * 0.12f + pores;
    shade -= SmoothStep(0.6f, 0.9f, Streaks(u, v, 307)) * 0.05f;  // faint: the ground wears this too
    if (joint < 0.006f) shade -= 0.2f;
    else if (joint < 0.014f) shade += 0.05f;  // the lip of the panel catches light
    for (float hu : {0.25f, 0.75f})
        for (float hv : {0.25f, 0.75f}) {
            const float d = std::hypot(u - hu, v - hv);
            if (d < 0.012f) shade -= 0.25f;
            else if (d < 0.02f) shade -= 0.06f;
        }
    shade -= Cracks(u, v, 3, 309) * SmoothStep(0.55f, 0.7f, stains) * 0.2f;
    return Mix(Grey(shade), Hex(0x9a8f80), 0.15f);
}

// Worn asphalt: chips of stone, cracks, and a patched square.
Color Asphalt(float u, float v) {
    const float n = TileFbm(u, v, 8, 4, 401);
    const float stone = Grain(u, v, 403);
    const float chip = stone > 0.9f ? 0.12f : (stone < 0.08f ? -0.06f : 0.0f);
    float shade = 0.22f + (n - 0.5f) * 0.12f + chip;
    const bool patch = u > 0.55f && u < 0.9f && v > 0.12f && v < 0.4f;
    if (patch) shade -= 0.05f;
    if (patch && (std::abs(u - 0.55f) < 0.004f || std::abs(u - 0.9f) < 0.004f || std::abs(v - 0.12f) < 0.004f ||
                  std::abs(v - 0.4f) < 0.004f))
        shade -= 0.06f;
    shade -= Cracks(u, v, 2, 405) * 0.1f;
    shade += SmoothStep(0.7f, 0.85f, TileFbm(u, v, 2, 3, 407)) * 0.06f;  // dusty, faded patches
    return Grey(shade);
}

Color Grass(float u, float v) {
    const float n = TileFbm(u, v, 4, 5, 501);
    // Blades: fine noise stretched along v reads as grass at a distance.
    const float blades = TileNoise(u * 128, v * 32, 128, 32, 503) * 0.6f + TileNoise(u * 64, v * 16, 64, 16, 505) * 0.4f;
    const float patches = TileFbm(u, v, 2, 3, 507);
    const float dirt = SmoothStep(0.64f, 0.74f, TileFbm(u, v, 3, 4, 509));
    const Color green = Mix(Hex(0x3f6b22), Hex(0x7aa83a), blades);
    const Color grass = Shade(Mix(green, Hex(0x8a8a40), SmoothStep(0.6f, 0.8f, patches) * 0.5f), 0.8f + n * 0.4f);
    return Mix(grass, Shade(Hex(0x6b5536), 0.8f + Grain(u, v, 511) * 0.4f), dirt * 0.85f);
}

// Steel panels of uneven size: two columns, rows split at their own heights, rivets along the
// seams, scratches and a little rust where water runs.
Color Metal(float u, float v) {
    const float brush = TileNoise(u * 4, v * 256, 4, 256, 601) * 0.5f + TileNoise(u * 16, v * 128, 16, 128, 603) * 0.5f;
    const int column = u < 0.5f ? 0 : 1;
    const float split = column == 0 ? 0.38f : 0.64f;  // each column's own seam across
    const float pu = u * 2 - column;
    const float pv = v < split ? v / split : (v - split) / (1 - split);
    const float height = v < split ? split : 1 - split;
    const float du = std::min(pu, 1 - pu) * 0.5f, dv = std::min(pv, 1 - pv) * height;
    const float edge = std::min(du, dv);
    const float panelTint = Hash01(column, v < split ? 0 : 1, 607);
    float shade = 0.52f + (brush - 0.5f) * 0.15f + TileFbm(u, v, 2, 3, 605) * 0.1f + (panelTint - 0.5f) * 0.08f;
    if (edge < 0.005f) shade *= 0.5f;
    else if (edge < 0.01f) shade *= 1.15f;
    // Rivets every eighth of a tile along each seam, a little inside it.
    const float along = du < dv ? v : u;
    const float inside = du < dv ? du : dv;
    const float rivet = std::hypot((along * 8 - std::floor(along * 8) - 0.5f) / 8, inside - 0.02f);
    if (rivet < 0.007f) shade = 0.72f - rivet * 20;
    else if (rivet < 0.01f) shade *= 0.6f;
    const float scratch = TileNoise(u * 64, v * 4, 64, 4, 609);
    if (scratch > 0.86f) shade += 0.08f;
    const float rust = SmoothStep(0.55f, 0.85f, Streaks(u, v, 611)) * SmoothStep(0.03f, 0.0f, edge - 0.01f);
    return Mix(Mix(Grey(shade), Hex(0x9fb4c8), 0.12f), Hex(0x7a3f1c), rust * 0.5f);
}

// Planks of two widths with their own tint and grain, butt joints and nails.
Color Wood(float u, float v) {
    static const float kEdges[] = {0, 0.1f, 0.22f, 0.3f, 0.42f, 0.5f, 0.62f, 0.72f, 0.8f, 0.9f, 1};
    int plank = 0;
    while (v >= kEdges[plank + 1]) ++plank;
    const float width = kEdges[plank + 1] - kEdges[plank];
    const float inPlank = (v - kEdges[plank]) / width;
    const float tint = Hash01(plank, 0, 701);
    const float warp = TileFbm(u, v, 4, 4, 703);
    const float rings = 0.5f + 0.5f * std::sin(2 * kPi * (inPlank * 3 + warp * 4 + tint * 7) + std::sin(2 * kPi * u * 2) * 1.5f);
    const float grain = TileNoise(u * 256, v * 16, 256, 16, 705);
    Color c = Mix(Hex(0x6b4423), Hex(0xb07a45), rings * 0.6f + grain * 0.25f + tint * 0.15f);
    const float gapPx = 0.5f / (width * kSize) * 2;
    if (inPlank < gapPx * 2 || inPlank > 1 - gapPx * 2) c = Shade(c, 0.4f);
    // Each plank's butt joint at its own place along u, with a nail either side of it.
    const float joint = Hash01(plank, 1, 707);
    const float ju = std::abs(u - joint);
    if (ju < 0.004f) c = Shade(c, 0.45f);
    for (float nu : {joint - 0.03f, joint + 0.03f})
        for (float nv : {0.3f, 0.7f})
            if (std::hypot((u - nu) * 1.0f, (inPlank - nv) * width) < 0.006f) c = Hex(0x3a3530);
    return Shade(c, 0.92f + SmoothStep(0.5f, 0.8f, Streaks(u, v, 709)) * -0.12f);
}

// Brick courses with bricks of uneven length, each its own shade, chipped corners, soot.
Color Brick(float u, float v) {
    constexpr int kRows = 12;
    const int row = static_cast<int>(v * kRows);
    const float by = v * kRows - row;
    // Each course is split at its own points, so no two courses repeat the same bond.
    const int bricks = 4 + static_cast<int>(Hash01(row, 0, 811) * 3);  // 4 to 6 a course
    const float offset = Hash01(row, 1, 813);
    const float shifted = u * bricks + offset;
    const int col = static_cast<int>(std::floor(shifted));
    const float bx = shifted - col;
    const float n = TileFbm(u, v, 8, 4, 801);
    const float wear = TileNoise(u * 96, v * 96, 96, 96, 815);
    const float mortarWidth = 0.07f + (wear - 0.5f) * 0.05f;
    const float mortar = std::min(std::min(bx, 1 - bx) * 2.0f * kRows / (bricks * 2.0f), std::min(by, 1 - by));
    if (mortar < mortarWidth) return Grey(0.58f + (n - 0.5f) * 0.2f - (wear > 0.7f ? 0.1f : 0.0f));
    const float tint = Hash01(((col % bricks) + bricks) % bricks, row, 803);
    Color brick = Mix(Hex(0x7e2e20), Hex(0xb8573a), tint);
    if (Hash01(((col % bricks) + bricks) % bricks, row, 817) > 0.88f) brick = Mix(brick, Hex(0x4a2a22), 0.5f);  // a burnt one
    const float bevel = mortar < mortarWidth + 0.04f ? 0.82f : 1.0f;
    const float soot = SmoothStep(0.55f, 0.85f, Streaks(u, v, 819)) * 0.2f;
    return Shade(brick, (0.8f + n * 0.36f) * bevel - soot);
}

Color Rust(float u, float v) {
    const float n = TileFbm(u, v, 4, 6, 901);
    const float flakes = TileFbm(u, v, 8, 3, 903);
    const float metal = SmoothStep(0.62f, 0.7f, TileFbm(u, v, 3, 4, 905));
    const Color rust = Mix(Hex(0x5a2610), Hex(0xb8602a), n);
    const Color pitted = Shade(rust, 0.75f + flakes * 0.45f);
    // Corrugation: ribs across u, eight a tile.
    const float rib = 0.9f + 0.1f * std::sin(2 * kPi * u * 8);
    return Shade(Mix(pitted, Grey(0.45f + n * 0.15f), metal * 0.8f), rib);
}

// The soft round patch under soldiers and pick-ups: black, its alpha fading out from the middle.
Color BlobShadow(float u, float v) {
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2;
    const float a = 1 - SmoothStep(0.2f, 1.0f, d);
    return {0, 0, 0, a * a};
}

// A bullet's mark on a wall: a dark hole, a torn rim and a ring of chipped, lighter surface.
Color BulletHole(float u, float v) {
    const float a = std::atan2(v - 0.5f, u - 0.5f);
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2 * (1 + 0.15f * std::sin(a * 5) + 0.1f * std::sin(a * 11 + 1));
    if (d < 0.22f) return {0.04f, 0.035f, 0.03f, 1};
    if (d < 0.34f) return {0.12f, 0.1f, 0.09f, 0.95f};
    const float chip = 1 - SmoothStep(0.34f, 1.0f, d);
    return {0.75f, 0.72f, 0.66f, chip * 0.5f};
}

struct Texture {
    const char* name;
    Color (*texel)(float u, float v);
    int size = kSize;
};

constexpr int kMarkSize = 64;  // the small round marks need no more

const Texture kTextures[] = {
    {"Sand", Sand},   {"Snow", Snow}, {"Concrete", Concrete}, {"Asphalt", Asphalt},
    {"Grass", Grass}, {"Metal", Metal}, {"Wood", Wood},     {"Brick", Brick},
    {"Rust", Rust},   {"BlobShadow", BlobShadow, kMarkSize}, {"BulletHole", BulletHole, kMarkSize},
};

}  // namespace

void GenerateTextures(ContentWriter& out) {
    for (const Texture& t : kTextures) {
        Canvas c(t.size, t.size);
        const auto side = static_cast<float>(t.size);
        c.FillAll([&](float x, float y) { return t.texel(x / side, y / side); });
        out.Picture(std::string("Game/Textures/") + t.name, c);
    }
}

}  // namespace contentgen
