// The icons of our studio's other games, packaged so the more-games window, the cycling icon and
// the pop-up are full on a fresh install without any network: a square icon per game for the
// common list and a wide banner per game for the highly-recommended pop-up.
#include <cmath>
#include <string>

#include "Generators.h"

namespace contentgen {
namespace {

enum class Emblem { Wave, Plane, Pickaxe, Flower, Wheel, Star };

struct Game {
    const char* file;  // the picture's name in the lists
    uint32_t top, bottom, emblem;
    Emblem shape;
};

const Game kGames[] = {
    {"HarborRun", 0x2b7bd8, 0x0f3d7a, 0xffffff, Emblem::Wave},
    {"SkyCourier", 0x7cc7f2, 0x3a86c9, 0xfff3c4, Emblem::Plane},
    {"MoleMiner", 0x9a6b3f, 0x4a2f1a, 0xf2d27a, Emblem::Pickaxe},
    {"PixelGarden", 0x7dd36b, 0x2f7d33, 0xff8fb8, Emblem::Flower},
    {"RallyDust", 0xf0a04a, 0xa8481e, 0x2a2a2a, Emblem::Wheel},
    {"StarKeeper", 0x3b2d7a, 0x120c36, 0xffd84a, Emblem::Star},
};

Sdf EmblemShape(Emblem e, float cx, float cy, float s) {
    switch (e) {
        case Emblem::Wave:
            return shape::Union(shape::Ring(cx - s * 0.5f, cy + s * 0.1f, s * 0.5f, s * 0.09f),
                         shape::Ring(cx + s * 0.5f, cy + s * 0.1f, s * 0.5f, s * 0.09f));
        case Emblem::Plane:
            return shape::Polygon({{cx - s, cy + s * 0.2f}, {cx + s, cy - s * 0.6f}, {cx - s * 0.1f, cy + s * 0.7f},
                                   {cx - s * 0.25f, cy + s * 0.3f}});
        case Emblem::Pickaxe:
            return shape::Union(shape::Capsule({cx - s * 0.6f, cy + s * 0.7f}, {cx + s * 0.5f, cy - s * 0.4f}, s * 0.1f),
                         shape::Ring(cx + s * 0.3f, cy + s * 0.3f, s * 0.8f, s * 0.12f));
        case Emblem::Flower: {
            Sdf petals = shape::Circle(cx, cy - s * 0.5f, s * 0.35f);
            for (int i = 1; i < 5; ++i) {
                const float a = static_cast<float>(i) * 1.2566f;
                petals = shape::Union(petals, shape::Circle(cx + std::sin(a) * s * 0.5f, cy - std::cos(a) * s * 0.5f, s * 0.35f));
            }
            return petals;
        }
        case Emblem::Wheel:
            return shape::Union(shape::Ring(cx, cy, s * 0.75f, s * 0.16f), shape::Circle(cx, cy, s * 0.2f));
        case Emblem::Star:
            return shape::Star(cx, cy, s * 0.9f, s * 0.4f, 5);
    }
    return shape::Circle(cx, cy, s);
}

void DrawIcon(Canvas& c, const Game& g) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const Sdf tile = shape::Box(2, 2, w - 2, h - 2, w * 0.18f);
    c.Fill(tile, paint::Linear({0, 0}, Hex(g.top), {0, h}, Hex(g.bottom)));
    const Sdf emblem = EmblemShape(g.shape, w * 0.5f, h * 0.5f, w * 0.3f);
    c.Shadow(emblem, 0, 3, 6, Color{0, 0, 0, 0.45f});
    c.Fill(emblem, Hex(g.emblem));
    c.Gloss(tile, 0, h * 0.45f, 0.25f);
    c.Stroke(tile, 3, Color{1, 1, 1, 0.5f});
}

void DrawBanner(Canvas& c, const Game& g) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillAll(paint::Linear({0, 0}, Hex(g.top), {w, h}, Hex(g.bottom)));
    for (int i = 0; i < 6; ++i) {
        const float x = w * (0.1f + 0.16f * static_cast<float>(i)), y = h * (0.2f + 0.11f * static_cast<float>(i % 3));
        c.Fill(EmblemShape(g.shape, x, y, h * 0.08f), WithAlpha(Hex(g.emblem), 0.18f));
    }
    const Sdf emblem = EmblemShape(g.shape, w * 0.5f, h * 0.5f, h * 0.32f);
    c.Shadow(emblem, 0, 6, 12, Color{0, 0, 0, 0.5f});
    c.Fill(emblem, Hex(g.emblem));
    const Sdf frame = shape::Box(1, 1, w - 1, h - 1, 18);
    c.InnerShade(frame, 12, Color{0, 0, 0, 0.35f});
    c.Stroke(frame, 4, Color{1, 1, 1, 0.6f});
}
// The light the cycling icon flashes when it changes: the icon's own rounded tile, brightest in
// the middle, so the flash never shows square corners around the rounded icon.
void DrawIconFlash(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const Sdf tile = shape::Box(2, 2, w - 2, h - 2, w * 0.18f);
    c.Fill(tile, paint::Radial({w * 0.5f, h * 0.5f}, w * 0.75f, Color{1, 1, 1, 1}, Color{1, 1, 1, 0.35f}));
}
}  // namespace

void GeneratePromotionPictures(ContentWriter& out) {
    Canvas flash(128, 128);
    DrawIconFlash(flash);
    out.Picture("UIInterface/Common/IconFlash", flash);
    for (const Game& g : kGames) {
        Canvas icon(128, 128);
        DrawIcon(icon, g);
        out.Picture(std::string("CommonPromotionIcon/") + g.file, icon);
        Canvas banner(480, 270);
        DrawBanner(banner, g);
        out.Picture(std::string("HighlyPromotionIcon/") + g.file, banner);
    }
}

}  // namespace contentgen
