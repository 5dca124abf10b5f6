// Heads-up display pictures. Icons are white with soft grey shading and a dark halo, so the game
// can tint them and they stay readable over any scene.
#include <cmath>
#include <string>
#include <tuple>

#include "Generators.h"
#include "PixelFont.h"

namespace contentgen {
namespace {

// Builds the pictures for touch buttons, the joystick and other on-screen readouts from signed
// distance shapes. Small functions each return one icon as a single shape, and DrawIcon gives that
// shape its halo and its vertical shading between the two colours below. GenerateHudPictures pairs
// the button icons with a common base, then passes the remaining pictures to the writer as a table
// of painters. Positions are fixed numbers for one canvas size, 128 by 128 for the buttons, so a
// painter and its size must change together.
const Color kIconTop = Hex(0xffffff), kIconBottom = Hex(0xcfd6e0);

// Here top and bottom are the heights between which the shading runs, not a clipping range. The
// shadow goes first so that the icon covers its middle and only the rim shows as a halo.
void DrawIcon(Canvas& c, const Sdf& icon, float top, float bottom) {
    c.Shadow(icon, 0, 2, 5, Color{0, 0, 0, 0.45f});
    c.Fill(icon, paint::Linear({0, top}, kIconTop, {0, bottom}, kIconBottom));
}

// Round touch-button base: translucent disc with a bright rim.
void DrawButtonBase(Canvas& c) {
    const Sdf disc = shape::Circle(64, 64, 56);
    c.Shadow(disc, 0, 2, 6, Color{0, 0, 0, 0.35f});
    // The gradient is centred up and to the left of the disc's own centre, as if lit from there.
    // Its alpha falls from 0.32 to 0.1, which leaves the scene visible through the button.
    c.Fill(disc, paint::Radial({56, 50}, 70, Color{1, 1, 1, 0.32f}, Color{1, 1, 1, 0.1f}));
    c.InnerShade(disc, 8, Color{1, 1, 1, 0.18f});
    c.Stroke(disc, 4, Color{1, 1, 1, 0.85f});
}

// Finds the unit vector along the arrow, ends the shaft one head length before the tip and spreads
// the head's corners at right angles to it. From (40, 86) to (92, 86) with head 9, the base is
// (83, 86) and the corners lie 7.2 above and below it. The two points must differ, since their
// distance is a divisor.
Sdf Arrow(Vec2 from, Vec2 to, float shaft, float head) {
    const float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    const float ux = dx / len, uy = dy / len;
    const Vec2 base{to.x - ux * head, to.y - uy * head};
    const Sdf tip = shape::Polygon({to, {base.x - uy * head * 0.8f, base.y + ux * head * 0.8f}, {base.x + uy * head * 0.8f, base.y - ux * head * 0.8f}});
    return shape::Union(shape::Capsule(from, base, shaft), tip);
}

// Two capsules meet at the point. With up set, s is -1 and the point moves to the smaller y: for
// cy 50 and size 24 the outer ends are at y = 62 and the point at 38.
Sdf Chevron(float cx, float cy, float size, float thickness, bool up) {
    const float s = up ? -1.0f : 1.0f;
    return shape::Union(shape::Capsule({cx - size, cy - s * size * 0.5f}, {cx, cy + s * size * 0.5f}, thickness),
                        shape::Capsule({cx + size, cy - s * size * 0.5f}, {cx, cy + s * size * 0.5f}, thickness));
}

Sdf Bullet(float cx, float top, float bottom, float halfWidth) {
    // The tip is the upper half of an ellipse, cut off at its centre line. The cutting box starts
    // at 0 and is 128 wide, so the bullet has to lie within a canvas of that size.
    const Sdf tip = shape::Intersect(shape::Ellipse(cx, top + halfWidth * 2.2f, halfWidth, halfWidth * 2.2f), shape::Box(0, 0, 128, top + halfWidth * 2.2f));
    // Starts half a unit above the cut so that tip and body overlap and no seam shows. The rim
    // overlaps the body by one unit for the same reason.
    const Sdf body = shape::Box(cx - halfWidth, top + halfWidth * 2.2f - 0.5f, cx + halfWidth, bottom - 6, 0);
    const Sdf rim = shape::Box(cx - halfWidth - 2, bottom - 7, cx + halfWidth + 2, bottom, 1.5f);
    return shape::Union(shape::Union(tip, body), rim);
}

Sdf FireIcon() {
    // Three rounds standing side by side, the middle one taller.
    return shape::Union(shape::Union(Bullet(64, 26, 100, 8), Bullet(42, 38, 98, 7)), Bullet(86, 38, 98, 7));
}

Sdf ReloadIcon() {
    const Sdf ring = shape::Ring(64, 64, 28, 5);
    const Sdf arcs = shape::Subtract(ring, shape::Union(shape::Rotate(shape::Box(58, 20, 70, 108), 64, 64, 0.6f), shape::Box(0, 0, 0, 0)));
    // The arrowheads are each other's image under a half turn about (64, 64), so turning both
    // about that point keeps them on opposite sides of the ring.
    const Sdf heads = shape::Union(shape::Polygon({{80, 30}, {100, 42}, {80, 56}}), shape::Polygon({{48, 98}, {28, 86}, {48, 72}}));
    return shape::Union(shape::Subtract(arcs, shape::Rotate(shape::Box(58, 20, 70, 108), 64, 64, 0.6f)),
                        shape::Rotate(heads, 64, 64, -0.25f));
}

Sdf GrenadeIcon() {
    const Sdf body = shape::Ellipse(60, 74, 22, 27);
    Sdf ribs = body;
    // Each pass wraps the previous shape and takes out one more groove, at y = 62, 73 and 84. The
    // boxes are wider than the body, so the grooves run right across it.
    for (int i = 0; i < 3; ++i) ribs = shape::Subtract(ribs, shape::Box(36, 62.0f + i * 11, 84, 63.8f + i * 11));
    ribs = shape::Subtract(ribs, shape::Box(59, 46, 61, 102));
    const Sdf cap = shape::Box(50, 38, 70, 50, 3);
    const Sdf lever = shape::Capsule({68, 42}, {84, 60}, 3.5f);
    const Sdf pin = shape::Ring(44, 38, 8, 2.2f);
    // The cap is joined after the grooves are cut; otherwise the upright groove, which starts at y
    // = 46, would run into it.
    return shape::Union(shape::Union(ribs, cap), shape::Union(lever, pin));
}

Sdf ZoomIcon() {
    // The four lines added below run from 12 to 40 units from the centre. They cross the ring at
    // 30 and leave a gap around the dot.
    Sdf s = shape::Ring(64, 64, 30, 4);
    for (const auto& [ax, ay, bx, by] : {std::tuple{24.0f, 64.0f, 52.0f, 64.0f}, std::tuple{76.0f, 64.0f, 104.0f, 64.0f},
                                         std::tuple{64.0f, 24.0f, 64.0f, 52.0f}, std::tuple{64.0f, 76.0f, 64.0f, 104.0f}})
        s = shape::Union(s, shape::Capsule({ax, ay}, {bx, by}, 2.5f));
    return shape::Union(s, shape::Circle(64, 64, 3.5f));
}

Sdf WeaponIcon() {
    // A rifle in profile over a pair of swap arrows.
    const Sdf rifle = shape::Union(
        shape::Union(shape::Polygon({{22, 52}, {100, 52}, {100, 60}, {72, 60}, {66, 74}, {58, 74}, {58, 62}, {44, 62}, {36, 72}, {20, 72}, {26, 60}}),
                     shape::Box(100, 54, 110, 58)),
        shape::Box(50, 46, 70, 52, 2));
    // The arrows point opposite ways, so each head lies beyond the tail of the other. The rows are
    // 12 apart while a head reaches 7.2 to each side, which leaves room for the neighbouring
    // shaft.
    const Sdf swap = shape::Union(Arrow({40, 86}, {92, 86}, 2.5f, 9), Arrow({88, 98}, {36, 98}, 2.5f, 9));
    return shape::Union(rifle, swap);
}

Sdf JumpIcon() { return shape::Union(Chevron(64, 50, 24, 6, true), Chevron(64, 78, 24, 6, true)); }

Sdf CrouchIcon() { return shape::Union(Chevron(64, 54, 24, 6, false), shape::Capsule({36, 86}, {92, 86}, 5)); }

void DrawCrosshair(Canvas& c) {
    Sdf s = shape::Circle(32, 32, 2.2f);
    for (const auto& [dx, dy] : {std::pair{1.0f, 0.0f}, std::pair{-1.0f, 0.0f}, std::pair{0.0f, 1.0f}, std::pair{0.0f, -1.0f}})
        s = shape::Union(s, shape::Capsule({32 + dx * 9, 32 + dy * 9}, {32 + dx * 24, 32 + dy * 24}, 1.8f));
    // No offset here, so the halo is even all round and the aiming point doesn't look shifted.
    c.Shadow(s, 0, 0, 3, Color{0, 0, 0, 0.6f});
    c.Fill(s, Hex(0xffffff));
}

void DrawJoystickBase(Canvas& c) {
    const Sdf disc = shape::Circle(128, 128, 118);
    // Nearly clear in the middle and denser towards the rim, so the scene stays visible around the
    // knob.
    c.Fill(disc, paint::Radial({128, 128}, 118, Color{1, 1, 1, 0.04f}, Color{1, 1, 1, 0.2f}));
    c.Stroke(disc, 5, Color{1, 1, 1, 0.7f});
    c.Stroke(shape::Circle(128, 128, 104), 1.5f, Color{1, 1, 1, 0.3f});
    for (int i = 0; i < 4; ++i) {
        // One triangle above the centre is turned by quarter turns to mark the four directions.
        const Sdf tri = shape::Rotate(shape::Polygon({{128, 22}, {142, 40}, {114, 40}}), 128, 128, kPi / 2 * i);
        c.Shadow(tri, 0, 1, 3, Color{0, 0, 0, 0.3f});
        c.Fill(tri, Color{1, 1, 1, 0.8f});
    }
}

void DrawJoystickKnob(Canvas& c) {
    const Sdf knob = shape::Circle(64, 64, 54);
    c.Shadow(knob, 0, 4, 8, Color{0, 0, 0, 0.45f});
    // The gradient's centre is about 21.6 away from the knob's. Added to the radius of 54 that
    // gives roughly 76, so the darkest tone is reached at the far lower right edge.
    c.Fill(knob, paint::Radial({52, 46}, 76, Hex(0xffffff, 0.95f), Hex(0xaab4c2, 0.9f)));
    c.Stroke(shape::Circle(64, 64, 38), 2, Color{0, 0, 0, 0.12f});
    c.Gloss(shape::Ellipse(60, 40, 36, 20), 20, 60, 0.5f);
    c.Stroke(knob, 2.5f, Color{1, 1, 1, 1});
}

void DrawHeadshotBanner(Canvas& c) {
    const Sdf slash = shape::Polygon({{30, 14}, {384, 14}, {354, 82}, {0, 82}});
    c.Shadow(slash, 0, 4, 8, Color{0, 0, 0, 0.5f});
    c.Fill(slash, paint::Linear({0, 14}, Hex(0xff4d3d), {0, 82}, Hex(0x9c0f0f)));
    // The highlight is a plain box, so it is intersected with the slanted shape to keep it from
    // spilling past the sloping ends.
    c.Gloss(shape::Intersect(slash, shape::Box(0, 14, 384, 44)), 14, 44, 0.3f);
    c.Fill(shape::Polygon({{36, 20}, {120, 20}, {98, 76}, {14, 76}}), Color{0, 0, 0, 0.25f});
    c.Stroke(slash, 3, Hex(0xffd54a));
    // Cross-hair mark on the dark slab, the word to its right.
    Sdf mark = shape::Ring(67, 48, 18, 3);
    for (const auto& [dx, dy] : {std::pair{1.0f, 0.0f}, std::pair{-1.0f, 0.0f}, std::pair{0.0f, 1.0f}, std::pair{0.0f, -1.0f}})
        mark = shape::Union(mark, shape::Capsule({67 + dx * 10, 48 + dy * 10}, {67 + dx * 25, 48 + dy * 25}, 2.2f));
    c.Fill(mark, Hex(0xffffff));
    const float cell = 4.6f;
    // Subtracting half the text height centres the word on y = 48, the middle of the banner and
    // also of the mark.
    const Sdf text = PixelText("HEADSHOT", 118, 48 - PixelTextHeight(cell) / 2, cell);
    c.Shadow(text, 2, 3, 2, Color{0, 0, 0, 0.6f});
    c.Fill(text, paint::Linear({0, 28}, Hex(0xffffff), {0, 68}, Hex(0xffe07a)));
}

void DrawCoin(Canvas& c) {
    const Sdf coin = shape::Circle(32, 32, 28);
    c.Shadow(coin, 0, 2, 4, Color{0, 0, 0, 0.45f});
    c.Fill(coin, paint::Linear({8, 6}, Hex(0xfff3a0), {56, 60}, Hex(0xc07a00)));
    const Sdf face = shape::Circle(32, 32, 21);
    c.Fill(face, paint::Radial({26, 24}, 30, Hex(0xffe066), Hex(0xe09a10)));
    c.Stroke(face, 2, Hex(0x9a5c00));
    const Sdf star = shape::Star(32, 33, 13, 5.5f, 5);
    c.Fill(star, paint::Linear({0, 20}, Hex(0xfff8d0), {0, 46}, Hex(0xf5b820)));
    c.Stroke(star, 1.2f, Hex(0xa86400));
    // Parts of this ellipse stick out past the coin on the left, so it is clipped to the coin. The
    // rim is stroked last and stays crisp over the shine.
    c.Gloss(shape::Intersect(coin, shape::Ellipse(28, 18, 22, 12)), 6, 30, 0.55f);
    c.Stroke(coin, 2, Hex(0x8a5200));
}

void DrawHealthBar(Canvas& c) {
    const Sdf bar = shape::Box(3, 4, 253, 28, 11);
    c.Shadow(bar, 0, 2, 3, Color{0, 0, 0, 0.45f});
    c.Fill(bar, paint::Linear({0, 4}, Hex(0xffffff), {0, 28}, Hex(0xb8c0cc)));
    c.Gloss(shape::Box(8, 6, 248, 15, 5), 6, 15, 0.6f);
    // Nine ticks divide the 250 wide bar into ten parts of 25, from x = 28 to 228. The rounded
    // ends need no tick.
    for (int i = 1; i < 10; ++i)
        c.Fill(shape::Box(3.0f + i * 25 - 0.6f, 8, 3.0f + i * 25 + 0.6f, 24), Color{0, 0, 0, 0.12f});
    c.Stroke(bar, 2, Color{0.2f, 0.22f, 0.26f, 0.9f});
}

void DrawClock(Canvas& c) {
    // A ring with a button on top and two hands that share the centre (32, 35). The side button is
    // added afterwards, and all parts go to DrawIcon as one shape so that they share one halo and
    // gradient.
    const Sdf icon = shape::Union(shape::Union(shape::Ring(32, 35, 21, 3.5f), shape::Box(27, 4, 37, 10, 2)),
                                  shape::Union(shape::Capsule({32, 35}, {32, 22}, 2.5f), shape::Capsule({32, 35}, {41, 40}, 2.5f)));
    const Sdf both = shape::Union(icon, shape::Capsule({48, 14}, {52, 18}, 2.5f));
    DrawIcon(c, both, 4, 58);
}

// A plain function pointer is enough because the icon functions need no arguments and keep no
// state. The name becomes the last part of the picture's path.
struct HudButton {
    const char* name;
    Sdf (*icon)();
};

const HudButton kButtons[] = {
    {"BtnFire", FireIcon},   {"BtnReload", ReloadIcon}, {"BtnJump", JumpIcon}, {"BtnCrouch", CrouchIcon},
    {"BtnGrenade", GrenadeIcon}, {"BtnZoom", ZoomIcon}, {"BtnWeapon", WeaponIcon},
};

}  // namespace

void GenerateHudPictures(ContentWriter& out) {
    // The trailing slash is needed because button names are appended directly.
    const std::string folder = "UIInterface/HUD/";
    for (const HudButton& b : kButtons) {
        Canvas c(128, 128);
        // The base must be drawn before the icon, as it would otherwise lay its translucent disc
        // over it.
        DrawButtonBase(c);
        DrawIcon(c, b.icon(), 24, 104);
        out.Picture(folder + b.name, c);
    }
    // Each entry gives a name, a width, a height and a painter. The painters use fixed
    // coordinates, so a new size here doesn't rescale the drawing.
    out.Pictures(folder, {
        {"Crosshair", 64, 64, DrawCrosshair},
        {"JoystickBase", 256, 256, DrawJoystickBase},
        {"JoystickKnob", 128, 128, DrawJoystickKnob},
        {"HeadshotBanner", 384, 96, DrawHeadshotBanner},
        {"CoinIcon", 64, 64, DrawCoin},
        {"HealthBar", 256, 32, DrawHealthBar},
        {"ClockIcon", 64, 64, DrawClock},
    });
}

}  // namespace contentgen
