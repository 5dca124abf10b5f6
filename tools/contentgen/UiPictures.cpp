// Menu interface pictures: the window frame, the toast background, buttons, the rating star
// and the pulse ring.
#include <tuple>

#include "Generators.h"

namespace contentgen {
namespace {

// The border colour also tints the outer glow.
struct ButtonLook {
    uint32_t top, bottom, border;
    float glow;  // alpha of the outer glow, 0 for none
};

// Paints from back to front, so the order of calls matters: glow, shadow, lip, face, then
// highlights and border. On a 72-pixel-high canvas the face spans 5 to 64 and the lip 8 to 67,
// which leaves three pixels of lip showing. The margins around the body give the glow and shadow
// room.
void DrawButton(Canvas& c, const ButtonLook& look, float radius) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const Sdf body = shape::Box(6, 5, w - 6, h - 8, radius);
    if (look.glow > 0) c.Shadow(body, 0, 0, 8, WithAlpha(Hex(look.border), look.glow));
    c.Shadow(body, 0, 3, 4, Color{0, 0, 0, 0.5f});
    // A darker lip under the face makes the button read as raised.
    c.Fill(shape::Box(6, 8, w - 6, h - 5, radius), Shade(Hex(look.bottom), 0.6f));
    c.Fill(body, paint::Linear({0, 5}, Hex(look.top), {0, h - 8}, Hex(look.bottom)));
    // Inset by three pixels with a radius smaller by three, so its corners run parallel to those
    // of the face; radius should therefore stay above 3.
    c.Gloss(shape::Box(9, 8, w - 9, h / 2, radius - 3), 8, h / 2, 0.35f);
    c.InnerShade(body, 4, Color{0, 0, 0, 0.2f});
    c.Stroke(body, 2.5f, Hex(look.border));
}

void DrawWindowFrame(Canvas& c) {
    // Corners stay inside 32 pixels and edges are uniform, so the frame slices into nine parts.
    const Sdf panel = shape::Box(6, 6, 122, 122, 18);
    c.Shadow(panel, 0, 3, 6, Color{0, 0, 0, 0.5f});
    c.Fill(panel, Color{0.07f, 0.10f, 0.15f, 0.88f});
    c.InnerShade(panel, 10, Color{0.2f, 0.6f, 1.0f, 0.18f});
    // Negative growth pulls the outline inside the panel; the thin light line follows four pixels
    // further in.
    c.Stroke(shape::Grow(panel, -1.5f), 3, Hex(0x5fd3ff));
    c.Stroke(shape::Grow(panel, -5.5f), 1, Color{1, 1, 1, 0.25f});
    // Bright brackets on the corners.
    const float in = 10, len = 20;
    // Each entry is a corner and the directions that lead inward from it: the top right one starts
    // at (118, 10) and its arm runs left to (98, 10).
    for (const auto& [x, y, sx, sy] : {std::tuple{in, in, 1.0f, 1.0f}, std::tuple{128 - in, in, -1.0f, 1.0f},
                                       std::tuple{in, 128 - in, 1.0f, -1.0f}, std::tuple{128 - in, 128 - in, -1.0f, -1.0f}}) {
        // An arm ends at 10 + 20 = 30, plus a round cap of 1.6, just short of the 32-pixel corner.
        // A longer one would reach into the stretched edges.
        const Sdf bracket = shape::Union(shape::Capsule({x, y}, {x + sx * len, y}, 1.6f), shape::Capsule({x, y}, {x, y + sy * len}, 1.6f));
        c.Shadow(bracket, 0, 0, 4, Color{0.4f, 0.85f, 1.0f, 0.8f});
        c.Fill(bracket, Hex(0xe8fbff));
    }
}

void DrawTipsBackground(Canvas& c) {
    // The radius of 26 is close to half the height of 56, which gives nearly semicircular ends.
    const Sdf pill = shape::Box(4, 4, 252, 60, 26);
    c.Shadow(pill, 0, 2, 5, Color{0, 0, 0, 0.4f});
    c.Fill(pill, paint::Linear({0, 4}, Color{0.16f, 0.18f, 0.22f, 0.85f}, {0, 60}, Color{0.04f, 0.05f, 0.07f, 0.85f}));
    c.Gloss(shape::Box(8, 6, 248, 30, 14), 6, 30, 0.12f);
    c.Stroke(pill, 1.5f, Color{1, 1, 1, 0.3f});
}

void DrawStar(Canvas& c) {
    // The angle of -kPi / 2 turns the first point upward, with its tip near y = 33 - 28 = 5.
    const Sdf star = shape::Star(32, 33, 28, 12, 5, -kPi / 2);
    c.Shadow(star, 0, 2, 3, Color{0, 0, 0, 0.5f});
    c.Fill(star, paint::Linear({0, 6}, Hex(0xffffff), {0, 60}, Hex(0xd0d0d0)));
}

void DrawRing(Canvas& c) {
    // The box sits six pixels inside the 256x92 canvas, so a stroke of five is not cut off at the
    // border.
    c.Stroke(shape::Box(6, 6, 250, 86, 30), 5, Color{1, 1, 1, 1});
}

}  // namespace

// Apart from DrawButton, which measures its canvas, the drawing functions use fixed coordinates,
// so the canvas sizes here must change together with them.
void GenerateUiPictures(ContentWriter& out) {
    Canvas frame(128, 128);
    DrawWindowFrame(frame);
    out.Picture("UIInterface/Common/WindowFrame", frame);
    Canvas tips(256, 64);
    DrawTipsBackground(tips);
    out.Picture("UIInterface/Common/TipsBg", tips);
    struct NamedButton {
        const char* path;
        int width, height;
        ButtonLook look;
        float radius;
    };
    for (const NamedButton& b : {
             NamedButton{"UIInterface/MenuPlaneThings/ShopSelected", 200, 80, {0xffc53d, 0xf06a00, 0xfff0a0, 0.8f}, 16},
             NamedButton{"UIInterface/MenuPlaneThings/ShopNormal", 200, 80, {0x4b5d74, 0x222d3b, 0x7d93ad, 0}, 16},
             NamedButton{"UIInterface/Common/Button", 200, 72, {0x5ab8ff, 0x1d5fc4, 0xbfe6ff, 0}, 18},
             NamedButton{"UIInterface/Common/ButtonGreen", 200, 72, {0x6fe07a, 0x1f9a3a, 0xd4ffd0, 0}, 18},
             NamedButton{"UIInterface/Common/ButtonGold", 200, 72, {0xffd54a, 0xe07a00, 0xfff2b0, 0.6f}, 18},
             NamedButton{"UIInterface/Common/ButtonGrey", 200, 72, {0x6a7688, 0x2c3440, 0xa8b4c4, 0}, 18},
         }) {
        Canvas canvas(b.width, b.height);
        DrawButton(canvas, b.look, b.radius);
        out.Picture(b.path, canvas);
    }
    Canvas star(64, 64);
    DrawStar(star);
    out.Picture("UIInterface/Common/Star", star);
    Canvas ring(256, 92);
    DrawRing(ring);
    out.Picture("UIInterface/Common/Ring", ring);
}

}  // namespace contentgen
