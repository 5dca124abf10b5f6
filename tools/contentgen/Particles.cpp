// Effect sprites: soft-edged alpha pictures for blood, dust, sparks, smoke, fire, muzzle flash
// and tracers. Puffs get noise in their alpha so overlapping particles do not look like discs.
#include <cmath>
#include <string>

#include "Generators.h"
#include "Noise.h"

namespace contentgen {
namespace {

// Alpha falling smoothly from 1 at the centre to 0 at `radius`, broken up by noise.
float Puff(float x, float y, float cx, float cy, float radius, uint32_t seed, float roughness) {
    // Distance is measured in radii: 0 at the centre, 1 at the nominal edge.
    const float d = std::hypot(x - cx, y - cy) / radius;
    const float n = TileFbm(x / 64.0f, y / 64.0f, 4, 4, seed);
    // Noise moves the edge by up to half of roughness either way. With roughness 1, a pixel at d =
    // 0.7 and n = 0.9 counts as 1.1 and vanishes, while n = 0.1 makes it 0.3 and almost solid.
    return Clamp01((1.0f - SmoothStep(0.2f, 1.0f, d + (n - 0.5f) * roughness)));
}

void DrawBlood(Canvas& c) {
    Rng rng(11);
    const Color dark = Hex(0x5a0008), bright = Hex(0xb3121f);
    c.FillAll([&](float x, float y) {
        const float a = Puff(x, y, 32, 32, 24, 3, 1.1f);
        // Squaring the alpha thins the edge faster than the middle: a = 0.5 gives about 0.24.
        return WithAlpha(Mix(dark, bright, a * 0.8f), a * a * 0.95f);
    });
    for (int i = 0; i < 9; ++i) {
        // The three draws come from one generator in this order, so reordering or adding one
        // changes every later drop. The farthest drop, 28 + 4 pixels out, just reaches the canvas
        // edge.
        const float ang = rng.Range(0, 2 * kPi), dist = rng.Range(18, 28), r = rng.Range(1.5f, 4.0f);
        const float px = 32 + std::cos(ang) * dist, py = 32 + std::sin(ang) * dist;
        c.Shadow(shape::Circle(px, py, r), 0, 0, 2, WithAlpha(dark, 0.6f));
        c.Fill(shape::Circle(px, py, r), paint::Radial({px - 1, py - 1}, r * 2, bright, dark));
    }
    c.Fill(shape::Ellipse(28, 27, 5, 3), Color{1, 0.7f, 0.7f, 0.25f});
}

void DrawDust(Canvas& c) {
    c.FillAll([](float x, float y) {
        const float a = Puff(x, y, 32, 32, 30, 7, 0.8f);
        // A separate seed and a finer lattice keep the colour patches from following the ragged
        // edge.
        const float n = TileFbm(x / 64.0f, y / 64.0f, 8, 3, 9);
        return WithAlpha(Mix(Hex(0x8a7354), Hex(0xd6c3a0), n), a * 0.75f);
    });
}

void DrawSmoke(Canvas& c) {
    c.FillAll([](float x, float y) {
        const float a = Puff(x, y, 32, 32, 30, 21, 1.0f);
        const float n = TileFbm(x / 64.0f, y / 64.0f, 6, 4, 23);
        // The y factor falls from 1 at the top to about a third at the bottom, which darkens the
        // underside: n = 0.6 mixes at 0.8 above and 0.4 below.
        return WithAlpha(Mix(Hex(0x5c5f63), Hex(0xd8dadc), n * (1.0f - y / 96.0f) + 0.2f), a * 0.7f);
    });
}

void DrawSpark(Canvas& c) {
    c.FillAll([](float x, float y) {
        const float dx = x - 32, dy = y - 32, d = std::hypot(dx, dy);
        const float core = std::exp(-d * d / 18.0f);
        // Each product falls off fast across one axis and slowly along the other, giving a thin
        // streak; the two together form a cross.
        const float rays = std::exp(-std::abs(dx) / 1.4f) * std::exp(-std::abs(dy) / 14.0f) +
                           std::exp(-std::abs(dy) / 1.4f) * std::exp(-std::abs(dx) / 14.0f);
        const float glow = std::exp(-d / 9.0f) * 0.5f;
        const float a = Clamp01(core + rays * 0.8f + glow);
        // Where core is near 1 all channels reach white; away from it the colour settles to
        // orange.
        return Color{1.0f, Clamp01(0.75f + core), Clamp01(0.35f + core * 0.8f), a};
    });
}

void DrawFire(Canvas& c) {
    c.FillAll([](float x, float y) {
        // A teardrop: wide at the bottom, licking up to a point, with noisy edges.
        const float v = y / 64.0f;
        // Half-width of the flame: zero at the tip, 11 at v of about 0.26, then closed again from
        // 0.82 down.
        const float width = 22 * std::sqrt(Clamp01((v - 0.05f) / 0.85f)) * (1.0f - SmoothStep(0.82f, 1.0f, v));
        const float n = TileFbm(x / 64.0f, y / 64.0f, 5, 4, 31);
        // The width is 0 at the tip and base, so the floor of 0.5 prevents a division by zero.
        const float dx = std::abs(x - 32) / std::max(width, 0.5f);
        const float heat = Clamp01(1.0f - dx - (n - 0.5f) * 0.7f) * SmoothStep(0.05f, 0.35f, v);
        // Both ramps give the same orange at heat 0.6, so no band shows where they meet.
        const Color colour = heat > 0.6f ? Mix(Hex(0xffb020), Hex(0xfff6c0), (heat - 0.6f) / 0.4f)
                                         : Mix(Hex(0xc01800), Hex(0xffb020), heat / 0.6f);
        return WithAlpha(colour, SmoothStep(0.0f, 0.35f, heat));
    });
}

void DrawMuzzleFlash(Canvas& c) {
    c.FillAll([](float x, float y) {
        const float dx = x - 64, dy = y - 64, d = std::hypot(dx, dy) / 64.0f;
        const float a = std::atan2(dy, dx);
        // The absolute cosine of 4a peaks every 45 degrees, making eight petals. The second term
        // is turned by 0.1 radians and its higher power makes it narrower, so the petals are
        // lopsided.
        const float petals = std::pow(std::abs(std::cos(a * 4)), 6.0f) * 0.7f + std::pow(std::abs(std::cos(a * 4 + 0.4f)), 12.0f) * 0.3f;
        // Reach runs from 0.25 to 0.95 of the half-size, so the petals end before the canvas edge.
        const float reach = 0.25f + 0.7f * petals;
        const float body = Clamp01(1.0f - d / reach);
        const float core = std::exp(-d * d * 40);
        const float alpha = Clamp01(body * 1.4f + core);
        return Color{1.0f, Clamp01(0.6f + body * 0.6f), Clamp01(0.15f + core), alpha};
    });
}

void DrawTracer(Canvas& c) {
    c.FillAll([](float x, float y) {
        const float dx = std::abs(x - 16) / 16.0f, v = y / 128.0f;
        const float across = std::exp(-dx * dx * 30) + 0.35f * std::exp(-dx * dx * 6);
        // Brightness builds slowly down the first 70 percent and drops quickly after 92, leaving a
        // long tail above a bright head.
        const float along = SmoothStep(0.0f, 0.7f, v) * (1.0f - SmoothStep(0.92f, 1.0f, v));
        const float core = std::exp(-dx * dx * 120) * along;
        return Color{1.0f, Clamp01(0.8f + core), Clamp01(0.45f + core), Clamp01(across * along)};
    });
}

}  // namespace

void GenerateParticles(ContentWriter& out) {
    // The sizes below must match the centres and divisors written into each draw function, such as
    // 64 for the puffs and 16 by 128 for the tracer.
    const std::string folder = "Game/Particle/Textures/";
    out.Pictures(folder, {
        {"Blood", 64, 64, DrawBlood},
        {"Dust", 64, 64, DrawDust},
        {"Spark", 64, 64, DrawSpark},
        {"Smoke", 64, 64, DrawSmoke},
        {"Fire", 64, 64, DrawFire},
        {"MuzzleFlash", 128, 128, DrawMuzzleFlash},
        {"Tracer", 32, 128, DrawTracer},
    });
}

}  // namespace contentgen
