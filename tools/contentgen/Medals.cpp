// Leaderboard pictures: the medals of the first three places and the two board title banners.
#include <cmath>
#include <string>

#include "Generators.h"
#include "PixelFont.h"

namespace contentgen {
namespace {

// Paints five leaderboard pictures, three medals and two banners, each on its own Canvas that
// GenerateMedals then hands to the ContentWriter. The medals share one set of shapes and differ
// only in their Metal colours and number; the banners share a layout and differ in colour, title
// and an icon function passed as a pointer. Shapes are built as Sdf values, then shadowed, filled
// and stroked from back to front, so the order of the calls decides what covers what. Most
// coordinates are plain pixels that suit the 96-pixel height.
struct Metal {
    uint32_t light, mid, dark;
    uint32_t ribbonA, ribbonB;
};

void DrawMedal(Canvas& c, const Metal& m, const char* number) {
    // Ribbon: two straps meeting behind the disc.
    const Sdf left = shape::Polygon({{22, 0}, {44, 0}, {60, 52}, {44, 56}});
    // This is the left strap mirrored about x = 48, the middle of the canvas: 22 becomes 74 and 60
    // becomes 36. It is painted second, so it lies on top where the two cross.
    const Sdf right = shape::Polygon({{74, 0}, {52, 0}, {36, 52}, {52, 56}});
    for (const auto& [strap, colour] : {std::pair{left, m.ribbonA}, std::pair{right, m.ribbonB}}) {
        c.Shadow(strap, 0, 2, 4, Color{0, 0, 0, 0.35f});
        c.Fill(strap, paint::Linear({0, 0}, Shade(Hex(colour), 1.2f), {0, 56}, Shade(Hex(colour), 0.7f)));
        // Cutting a fixed band, x 46 to 50, to the strap keeps the pale stripe inside its slanted
        // edges.
        c.Fill(shape::Intersect(strap, shape::Grow(shape::Box(46, -2, 50, 60), 0)), Color{1, 1, 1, 0.5f});
        c.Stroke(strap, 1.5f, Shade(Hex(colour), 0.45f));
    }
    const Sdf disc = shape::Circle(48, 60, 32);
    c.Shadow(disc, 0, 3, 6, Color{0, 0, 0, 0.5f});
    c.Fill(disc, paint::Linear({20, 32}, Hex(m.light), {76, 92}, Hex(m.dark)));
    // The face is 7 pixels smaller in radius than the disc. That leaves a rim for the notches,
    // whose circles reach from 27.7 to 30.3 pixels from the centre.
    const Sdf face = shape::Circle(48, 60, 25);
    c.Fill(face, paint::Radial({40, 50}, 36, Hex(m.light), Hex(m.mid)));
    c.Stroke(face, 2, Hex(m.dark));
    // Notched rim, like a struck coin.
    for (int i = 0; i < 24; ++i) {
        // Steps of 15 degrees; i = 6 is a quarter turn and puts a notch at (48, 89).
        const float a = 2 * kPi * i / 24;
        c.Fill(shape::Circle(48 + 29 * std::cos(a), 60 + 29 * std::sin(a), 1.3f), WithAlpha(Hex(m.dark), 0.6f));
    }
    // Two boxes cut the lower part of one thin ring into a left and a right arc, with a gap from x
    // 44 to 52 at the bottom.
    const Sdf laurelL = shape::Intersect(shape::Ring(48, 60, 20, 2), shape::Box(24, 62, 44, 84));
    const Sdf laurelR = shape::Intersect(shape::Ring(48, 60, 20, 2), shape::Box(52, 62, 72, 84));
    c.Fill(shape::Union(laurelL, laurelR), WithAlpha(Hex(m.dark), 0.55f));
    const float cell = 4.0f;
    // Taking off half the text size centres the number on the disc, and the last 3 lifts it a
    // little. Measuring and drawing must use the same cell, or the number drifts off centre.
    const Sdf digits = PixelText(number, 48 - PixelTextWidth(number, cell) / 2, 60 - PixelTextHeight(cell) / 2 - 3, cell);
    // The grown copy goes down first and shows as a 1.5-pixel outline; painted after the digits it
    // would hide them.
    c.Fill(shape::Grow(digits, 1.5f), Hex(m.dark));
    c.Fill(digits, paint::Linear({0, 42}, Hex(0xffffff), {0, 70}, Hex(m.light)));
    // The ellipse starts at x 14 and y 26, outside the disc, so it is cut to the disc to keep the
    // shine off the ribbon.
    c.Gloss(shape::Intersect(disc, shape::Ellipse(44, 42, 30, 16)), 28, 56, 0.55f);
    c.Stroke(disc, 2, Shade(Hex(m.dark), 0.7f));
}

const Metal kGold{0xfff1a0, 0xf2b632, 0x8a5a06, 0xc62828, 0x1e50a0};
const Metal kSilver{0xffffff, 0xc4ccd4, 0x5c6670, 0x1e50a0, 0xc62828};
const Metal kBronze{0xffcf9a, 0xc77a3a, 0x6a3612, 0x2e7d32, 0xf0f0f0};

// A ribbon banner with folded tails, an icon medallion on the left and a title.
void DrawBanner(Canvas& c, uint32_t colour, const char* title, void (*icon)(Canvas&, float cx, float cy)) {
    const Color base = Hex(colour);
    // Edges follow the canvas size, but the title's gradient (y 30 to 62) and the medallion's (y 8
    // to 88) are fixed numbers that fit a height of 96.
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The last point pulls the outer edge in to x 16 at half the tail's height, which makes the
    // swallowtail notch: for h = 96 the tail runs from 30 to 82 and the notch is at 56.
    const Sdf tailL = shape::Polygon({{4, 30}, {40, 30}, {40, h - 14}, {4, h - 14}, {16, (h + 16) / 2}});
    const Sdf tailR = shape::Polygon({{w - 4, 30}, {w - 40, 30}, {w - 40, h - 14}, {w - 4, h - 14}, {w - 16, (h + 16) / 2}});
    for (const Sdf& tail : {tailL, tailR}) {
        c.Shadow(tail, 0, 3, 4, Color{0, 0, 0, 0.4f});
        c.Fill(tail, Shade(base, 0.6f));
        c.Stroke(tail, 2, Shade(base, 0.35f));
    }
    // The body is painted after the tails and covers their inner 14 pixels. Its bottom is 10
    // pixels above theirs, so they seem to hang behind it.
    const Sdf body = shape::Box(26, 18, w - 26, h - 24, 6);
    c.Shadow(body, 0, 4, 6, Color{0, 0, 0, 0.45f});
    c.Fill(body, paint::Linear({0, 18}, Shade(base, 1.35f), {0, h - 24}, Shade(base, 0.75f)));
    c.Gloss(body, 18, (h - 6) / 2, 0.35f);
    c.Stroke(shape::Box(31, 23, w - 31, h - 29, 3), 1.5f, Color{1, 0.9f, 0.6f, 0.8f});
    c.Stroke(body, 2.5f, Shade(base, 0.4f));
    const float cell = 5.0f;
    // Centres the title between x 100 and w - 30, which is 270 pixels on a 400-pixel banner. A
    // wider title would start left of 100 and run under the medallion, which is painted later.
    const float textX = 100 + (w - 130 - PixelTextWidth(title, cell)) / 2;
    const Sdf text = PixelText(title, textX, (h - 6) / 2 - PixelTextHeight(cell) / 2, cell);
    c.Shadow(text, 0, 3, 2, Color{0, 0, 0, 0.6f});
    c.Fill(shape::Grow(text, 1.5f), Shade(base, 0.3f));
    c.Fill(text, paint::Linear({0, 30}, Hex(0xffffff), {0, 62}, Hex(0xffd54a)));
    const Sdf medallion = shape::Circle(62, h / 2, 40);
    c.Shadow(medallion, 0, 3, 6, Color{0, 0, 0, 0.5f});
    c.Fill(medallion, paint::Linear({30, 8}, Hex(0xffe082), {92, 88}, Hex(0x9a6a06)));
    c.Fill(shape::Circle(62, h / 2, 33), paint::Radial({52, h / 2 - 12}, 44, Hex(0x4a4f5a), Hex(0x16181d)));
    // The icon is drawn on the dark inner face and before the rim stroke, so the rim stays on top.
    icon(c, 62, h / 2);
    c.Stroke(medallion, 2, Hex(0x5a3c02));
}

void HeadWithCrosshair(Canvas& c, float cx, float cy) {
    // The shoulders are an ellipse reaching down to cy + 40, so they are cut to radius 33, the
    // size of the banner's inner face.
    const Sdf head = shape::Union(shape::Circle(cx, cy - 4, 13), shape::Intersect(shape::Ellipse(cx, cy + 26, 22, 14), shape::Circle(cx, cy, 33)));
    c.Fill(head, paint::Linear({0, cy - 18}, Hex(0xe6e8ec), {0, cy + 30}, Hex(0x9097a3)));
    const Color red = Hex(0xff3b30);
    c.Stroke(shape::Circle(cx, cy - 4, 19), 3, red);
    for (const auto& [dx, dy] : {std::pair{1.0f, 0.0f}, std::pair{-1.0f, 0.0f}, std::pair{0.0f, 1.0f}, std::pair{0.0f, -1.0f}})
        c.Fill(shape::Capsule({cx + dx * 12, cy - 4 + dy * 12}, {cx + dx * 27, cy - 4 + dy * 27}, 1.6f), red);
    c.Fill(shape::Circle(cx, cy - 4, 2.5f), red);
}

void Skull(Canvas& c, float cx, float cy) {
    const Sdf cranium = shape::Union(shape::Circle(cx, cy - 5, 19), shape::Box(cx - 11, cy + 4, cx + 11, cy + 22, 5));
    // Eyes, nose and tooth gaps are holes in the shape, not dark paint, so the bones and the
    // medallion painted earlier show through them.
    Sdf skull = shape::Subtract(cranium, shape::Union(shape::Ellipse(cx - 8, cy - 3, 6, 7), shape::Ellipse(cx + 8, cy - 3, 6, 7)));
    skull = shape::Subtract(skull, shape::Polygon({{cx, cy + 3}, {cx - 3.5f, cy + 10}, {cx + 3.5f, cy + 10}}));
    // Gives slots at cx - 6, cx and cx + 6. They end one pixel below the jaw, so they open through
    // its lower edge.
    for (int i = -1; i <= 1; ++i) skull = shape::Subtract(skull, shape::Box(cx + i * 6 - 1, cy + 14, cx + i * 6 + 1, cy + 23));
    const Sdf bones = shape::Union(shape::Capsule({cx - 24, cy - 18}, {cx + 24, cy + 26}, 3.5f), shape::Capsule({cx + 24, cy - 18}, {cx - 24, cy + 26}, 3.5f));
    c.Fill(bones, Hex(0xd8d2c2));
    c.Stroke(bones, 1.5f, Hex(0x4a463c));
    c.Fill(skull, paint::Radial({cx - 6, cy - 14}, 40, Hex(0xffffff), Hex(0xb9b3a4)));
    c.Stroke(skull, 1.5f, Hex(0x4a463c));
}

}  // namespace

void GenerateMedals(ContentWriter& out) {
    // Metals and numbers are matched by index, so both arrays must keep the same order: index 0 is
    // gold, "1" and Rank1.
    const Metal* metals[] = {&kGold, &kSilver, &kBronze};
    const char* numbers[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        Canvas c(96, 96);
        DrawMedal(c, *metals[i], numbers[i]);
        out.Picture("LeaderBoard/Rank/Rank" + std::to_string(i + 1), c);
    }
    Canvas headShot(400, 96);
    DrawBanner(headShot, 0xc62828, "HEADSHOT", HeadWithCrosshair);
    out.Picture("LeaderBoard/LeaderBoardTitleImg/HeadShot", headShot);
    Canvas kill(400, 96);
    DrawBanner(kill, 0x1e5aa8, "KILLS", Skull);
    out.Picture("LeaderBoard/LeaderBoardTitleImg/Kill", kill);
}

}  // namespace contentgen
