// Weapon pictures for the shop, the trial offer and the weapon lists: each weapon drawn from a
// few parts (barrel, body, grip, stock, magazine) in a 256 x 128 picture. The shop shows the
// coloured one; the lists show the white silhouette, which the game tints grey when the weapon
// cannot be taken up.
#include <string>
#include <vector>

#include "Generators.h"

namespace contentgen {
namespace {

struct WeaponShape {
    const char* name;
    Sdf shape;
    uint32_t accent;
};

// Folds the parts into one shape, so a weapon is shaded and outlined as a whole rather than part
// by part. The fold starts from parts[0], so the list must hold at least one part.
Sdf Parts(std::vector<Sdf> parts) {
    Sdf all = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) all = shape::Union(all, parts[i]);
    return all;
}

// A parallelogram: the edge at y runs from x to x + w, and the edge at y + h is the same width
// moved left by `slant`. The pistol's grip (90, 60, 30, 48, 10) spans x 90 to 120 at y 60 and x 80
// to 110 at y 108.
Sdf Grip(float x, float y, float w, float h, float slant) {
    return shape::Polygon({{x, y}, {x + w, y}, {x + w - slant, y + h}, {x - slant, y + h}});
}

// Coordinates are laid out for the 256 x 128 canvas. The names double as the ends of the picture
// paths, so renaming a weapon here renames both of its pictures.
std::vector<WeaponShape> Weapons() {
    using namespace shape;
    return {
        {"Pistol", Parts({Box(70, 40, 190, 62, 4), Grip(90, 60, 30, 48, 10), Box(118, 62, 136, 74, 3)}), 0x8a98a8},
        {"Knife", Parts({Polygon({{60, 60}, {170, 48}, {200, 58}, {170, 70}}), Box(30, 54, 70, 68, 5), Box(66, 48, 74, 76, 2)}), 0xb0b8c0},
        {"SMG", Parts({Box(40, 44, 180, 64, 4), Box(180, 50, 222, 58, 2), Grip(110, 62, 22, 40, 8), Box(140, 62, 156, 104, 3),
                       Box(14, 48, 44, 58, 3)}), 0x5fd3ff},
        {"Grenade", Parts({Circle(128, 72, 36), Box(116, 24, 140, 40, 3), Capsule({140, 30}, {160, 56}, 4)}), 0x6d8b3c},
        {"Shotgun", Parts({Box(60, 44, 236, 56, 3), Box(90, 56, 200, 66, 4), Polygon({{10, 50}, {64, 44}, {64, 66}, {20, 82}}),
                           Grip(70, 62, 22, 32, 10)}), 0xc77b30},
        {"Rifle", Parts({Box(50, 42, 200, 62, 3), Box(200, 48, 240, 55, 2), Polygon({{8, 46}, {54, 42}, {54, 64}, {14, 78}}),
                         Grip(92, 60, 20, 36, 9), Polygon({{122, 62}, {142, 62}, {150, 100}, {132, 104}}), Box(100, 32, 150, 42, 2)}), 0xd0a040},
        {"Sniper", Parts({Box(40, 50, 180, 64, 3), Box(180, 54, 248, 60, 2), Polygon({{6, 52}, {44, 50}, {44, 66}, {10, 80}}),
                          Grip(74, 62, 18, 32, 8), Box(80, 28, 150, 42, 7), Box(100, 62, 116, 82, 2)}), 0x50b070},
        {"M79", Parts({Box(70, 44, 220, 70, 10), Polygon({{10, 52}, {74, 46}, {74, 70}, {22, 86}}), Grip(86, 68, 22, 30, 8)}), 0xa06a40},
        {"RPG", Parts({Box(14, 50, 190, 66, 6), Polygon({{190, 58}, {216, 40}, {248, 58}, {216, 76}}), Grip(90, 64, 18, 30, 6),
                       Grip(130, 64, 18, 26, 6), Box(60, 40, 80, 50, 2)}), 0x7a8a50},
        {"Minigun", Parts({Box(40, 40, 150, 80, 10), Box(150, 44, 240, 52, 3), Box(150, 56, 240, 64, 3), Box(150, 68, 240, 76, 3),
                           Box(80, 80, 110, 104, 4), Box(10, 52, 44, 68, 4)}), 0xe05040},
    };
}

// The order matters: the shadow goes down first so the body covers its middle, and the accent
// outline comes last so the fill and gloss do not paint over it.
void DrawColoured(Canvas& c, const WeaponShape& w) {
    c.Shadow(w.shape, 0, 4, 6, Color{0, 0, 0, 0.55f});
    c.Fill(w.shape, paint::Linear({0, 30}, Hex(0x5a6472), {0, 104}, Hex(0x1c2128)));
    c.Gloss(w.shape, 30, 64, 0.25f);
    c.Stroke(w.shape, 2.5f, Hex(w.accent));
}

// Leaves out the gloss and the accent, so the ten weapons share the same near-white shading
// whatever their colour.
void DrawWhite(Canvas& c, const WeaponShape& w) {
    c.Shadow(w.shape, 0, 2, 5, Color{0, 0, 0, 0.5f});
    c.Fill(w.shape, paint::Linear({0, 30}, Hex(0xffffff), {0, 104}, Hex(0xd6dce4)));
}

}  // namespace

// Each version gets a canvas of its own, so nothing of the coloured drawing carries over into the
// white one. "Pistol" yields UIInterface/WeaponIcons/Pistol and
// UIInterface/WeaponIcons/White_Pistol.
void GenerateWeaponPictures(ContentWriter& out) {
    for (const WeaponShape& w : Weapons()) {
        Canvas coloured(256, 128);
        DrawColoured(coloured, w);
        out.Picture(std::string("UIInterface/WeaponIcons/") + w.name, coloured);
        Canvas white(256, 128);
        DrawWhite(white, w);
        out.Picture(std::string("UIInterface/WeaponIcons/White_") + w.name, white);
    }
}

}  // namespace contentgen
