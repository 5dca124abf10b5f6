// Menu pictures: the lobby's backdrop, one card per map, the level tiles and their marks.
#include <cmath>
#include <string>

#include "Generators.h"

namespace contentgen {
namespace {

// Paints the menu pictures and writes each under its resource path. Map cards have their own loop,
// because DrawMapCard also needs a MapLook and the map's index; the other pictures go through the
// Picture helper, which takes a plain function pointer. Ridge supplies the skyline for both the
// map cards and the lobby backdrop. Differences between cards come from the colour table and
// arithmetic on the index, not from random numbers, so each run repeats the same shapes.
struct MapLook {
    uint32_t skyTop, skyBottom, far, near, accent;
    bool night;
};

// In map order: forest camp, snowy base, the city at night, desert outpost, docks, factory, ruins.
const MapLook kMapLooks[7] = {
    {0x5fa8e8, 0xcfe8f5, 0x3d6b3a, 0x24421f, 0x8a5a2b, false},
    {0x8fb3d9, 0xeef4fa, 0xb9c6d3, 0xe9eef3, 0x4a5560, false},
    {0x0b1030, 0x2b2c5a, 0x1c1f38, 0x10121f, 0xffd36b, true},
    {0xe9a85a, 0xf8e0a8, 0xc98d4f, 0xa86b35, 0x6e4a2a, false},
    {0x6d8fb0, 0xc2d4e0, 0x3b4d5e, 0x2a3540, 0xd35a2a, false},
    {0x9b8f86, 0xd9cfc2, 0x5e5650, 0x3c3733, 0xf0b040, false},
    {0xd08a60, 0xf2c9a0, 0x8b6a55, 0x5e463a, 0xa0a0a0, false},
};

// Rolling hills: the height of a ridge at x, from a few sine waves.
float Ridge(float x, float base, float amplitude, float phase) {
    // The three weights add up to 1, so the result stays within base plus or minus amplitude.
    // Callers rely on that range when they place things against the hills. Since y grows
    // downwards, a larger result means lower ground.
    return base + amplitude * (0.55f * std::sin(x * 0.021f + phase) + 0.3f * std::sin(x * 0.047f + phase * 2.1f) +
                               0.15f * std::sin(x * 0.11f + phase * 3.7f));
}

void DrawMapCard(Canvas& c, const MapLook& look, int index) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The sky gradient can stop at 0.7 h because the far ridge reaches no lower than 0.67 h and
    // hides the rest.
    c.FillAll(paint::Linear({0, 0}, Hex(look.skyTop), {0, h * 0.7f}, Hex(look.skyBottom)));
    if (look.night) {
        c.Fill(shape::Circle(w * 0.8f, h * 0.22f, 16), Hex(0xf3f0d8));
    } else {
        // A pale shadow with no offset works as a halo around the sun.
        c.Shadow(shape::Circle(w * 0.78f, h * 0.24f, 18), 0, 0, 18, WithAlpha(Hex(0xfff6d0), 0.8f));
        c.Fill(shape::Circle(w * 0.78f, h * 0.24f, 18), Hex(0xfffbe8));
    }
    // Shifts the waves by map, so that neighbouring cards do not share a skyline.
    const float phase = static_cast<float>(index) * 1.7f;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The far ridge must come first, as the near one overwrites it at full opacity. The
            // near ridge samples x + 300 with another phase, so the two outlines do not run in
            // parallel.
            if (fy > Ridge(fx, h * 0.55f, h * 0.12f, phase)) c.Blend(x, y, Hex(look.far), 1.0f);
            if (fy > Ridge(fx + 300, h * 0.72f, h * 0.08f, phase + 1.3f)) c.Blend(x, y, Hex(look.near), 1.0f);
        }
    // A few buildings or crates in the map's accent colour give each card its shape.
    for (int i = 0; i < 4; ++i) {
        // Blocks start 0.2 w apart plus a repeatable shift of 0 to 29 pixels. For index 0 and i =
        // 1 on a 380-pixel card that is 121.6 + 23 = 144.6. With a block width of 41.8, even the
        // largest shift leaves about 5 pixels between neighbours.
        const float x0 = w * (0.12f + 0.2f * static_cast<float>(i)) + static_cast<float>((index * 37 + i * 53) % 30);
        // The remainder picks one of three heights, 0.12, 0.17 or 0.22 of the card, and adding the
        // index changes the order from map to map.
        const float height = h * (0.12f + 0.05f * static_cast<float>((index + i) % 3));
        const Sdf block = shape::Box(x0, h * 0.78f - height, x0 + w * 0.11f, h * 0.8f, 2);
        // At night the block is dimmed to half, so that the window in the full accent colour looks
        // lit.
        c.Fill(block, Shade(Hex(look.accent), look.night ? 0.5f : 0.85f));
        if (look.night) c.Fill(shape::Box(x0 + 6, h * 0.78f - height + 8, x0 + 14, h * 0.78f - height + 16), Hex(look.accent));
    }
    // The near ridge can dip to 0.72 h + 0.08 h = 0.8 h, just where this strip begins, so no far
    // hill shows between them. The blocks also end at this height and stand on it.
    c.Fill(shape::Box(0, h * 0.8f, w, h), Shade(Hex(look.near), 0.8f));
    const Sdf frame = shape::Box(1, 1, w - 1, h - 1, 14);
    c.InnerShade(frame, 10, Color{0, 0, 0, 0.35f});
    c.Stroke(frame, 3, Color{1, 1, 1, 0.55f});
}

void DrawLobbyBackground(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillAll(paint::Linear({0, 0}, Hex(0x0c1a2e), {0, h}, Hex(0x2a3d52)));
    // Both gradient stops share one colour and only the alpha falls to 0, so the glow fades
    // without changing hue. The hills painted next cover its lower part and leave a light behind
    // the horizon.
    c.Fill(shape::Circle(w * 0.5f, h * 1.1f, h * 0.9f), paint::Radial({w * 0.5f, h * 0.9f}, h * 0.8f, Color{1, 0.6f, 0.25f, 0.35f},
                                                                      Color{1, 0.6f, 0.25f, 0}));
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            if (fy > Ridge(fx, h * 0.62f, h * 0.08f, 0.4f)) c.Blend(x, y, Hex(0x17222f), 1.0f);
            if (fy > Ridge(fx + 500, h * 0.78f, h * 0.06f, 2.0f)) c.Blend(x, y, Hex(0x0d141d), 1.0f);
        }
    // A thin grid over the sky, as on a tactical display.
    for (int i = 1; i < 16; ++i) {
        // Starting at 1 and stopping before 16 gives 15 lines and none on the picture's edges.
        const float x = w * static_cast<float>(i) / 16.0f;
        c.Fill(shape::Box(x, 0, x + 1, h * 0.6f), Color{0.4f, 0.8f, 1.0f, 0.06f});
    }
}

void DrawLock(Canvas& c) {
    const float w = static_cast<float>(c.Width());
    // A ring with almost no thickness, stroked 9 wide, makes the shackle. The body is painted
    // later and hides its lower part.
    c.Stroke(shape::Ring(w / 2, 34, 20, 0.1f), 9, Hex(0xd8dde3));
    const Sdf body = shape::Box(8, 40, w - 8, 92, 10);
    c.Shadow(body, 0, 3, 4, Color{0, 0, 0, 0.5f});
    c.Fill(body, paint::Linear({0, 40}, Hex(0xffd24a), {0, 92}, Hex(0xc98a00)));
    c.Fill(shape::Circle(w / 2, 62, 7), Hex(0x3a2a00));
    c.Fill(shape::Box(w / 2 - 3, 62, w / 2 + 3, 80, 2), Hex(0x3a2a00));
}

void DrawStar(Canvas& c) {
    const float w = static_cast<float>(c.Width());
    // With y growing downwards, an angle of -kPi / 2 turns the first point straight up. Only the
    // width is used, so the canvas should be square.
    const Sdf star = shape::Star(w / 2, w / 2 + 1, w * 0.46f, w * 0.2f, 5, -kPi / 2);
    c.Fill(star, paint::Linear({0, 0}, Hex(0xfff3a0), {0, w}, Hex(0xffb300)));
    c.Stroke(star, 1.5f, Hex(0x8a5a00));
}

void DrawLevelTile(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The 4-pixel inset leaves room on the canvas for the shadow.
    const Sdf tile = shape::Box(4, 4, w - 4, h - 4, 14);
    c.Shadow(tile, 0, 3, 4, Color{0, 0, 0, 0.45f});
    // Bright, so the grey of a level not reached yet reads clearly against it.
    c.Fill(tile, paint::Linear({0, 4}, Hex(0x6fc2ff), {0, h - 4}, Hex(0x2a78c8)));
    c.Gloss(shape::Box(8, 8, w - 8, h / 2, 10), 8, h / 2, 0.3f);
    c.Stroke(tile, 2, Hex(0xd8f0ff));
}

void DrawSelectedFrame(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Only the rim glows: the picture sits over a map card or a level tile.
    const Sdf frame = shape::Box(8, 8, w - 8, h - 8, 16);
    // Outline grown by 3 minus outline shrunk by 3 leaves a band 6 pixels wide; a shadow cast from
    // the whole box would tint the middle as well.
    const Sdf rim = shape::Subtract(shape::Grow(frame, 3), shape::Grow(frame, -3));
    c.Shadow(rim, 0, 0, 4, Color{1, 0.8f, 0.2f, 0.9f});
    c.Stroke(frame, 5, Hex(0xffd84a));
}

void DrawBarFill(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillAll(paint::Linear({0, 0}, Hex(0xffd86b), {0, h}, Hex(0xf07a10)));
    c.Gloss(shape::Box(0, 0, w, h / 2), 0, h / 2, 0.3f);
}

void DrawCheck(Canvas& c) {
    // Both strokes share the point (24, 48) and are joined before painting, so neither casts a
    // shadow on the other. The coordinates are fixed for a 64 by 64 canvas.
    const Sdf tick = shape::Union(shape::Capsule({10, 34}, {24, 48}, 5), shape::Capsule({24, 48}, {54, 14}, 5));
    c.Shadow(tick, 0, 2, 3, Color{0, 0, 0, 0.5f});
    c.Fill(tick, Hex(0x7dff7a));
}

void DrawAvatarFrame(Canvas& c) {
    const float w = static_cast<float>(c.Width());
    const Sdf ring = shape::Box(3, 3, w - 3, w - 3, 16);
    // The inside is filled with opaque colour, so anything meant to show within the frame has to
    // be drawn over this picture.
    c.Fill(ring, Color{0.05f, 0.07f, 0.1f, 1});
    c.Stroke(ring, 4, Hex(0xffd84a));
}

// Draws one picture of the given size and writes it under its resource path.
void Picture(ContentWriter& out, const std::string& path, int width, int height, void (*draw)(Canvas&)) {
    Canvas canvas(width, height);
    draw(canvas);
    out.Picture(path, canvas);
}

}  // namespace

void GenerateMenuPictures(ContentWriter& out) {
    // The count must match the size of kMapLooks. File names start from 1, so kMapLooks[0] becomes
    // MapCard1.
    for (int i = 0; i < 7; ++i) {
        Canvas card(380, 170);
        DrawMapCard(card, kMapLooks[i], i);
        out.Picture("UIInterface/Menu/MapCard" + std::to_string(i + 1), card);
    }
    Picture(out, "UIInterface/Menu/LobbyBackground", 667, 375, DrawLobbyBackground);
    Picture(out, "UIInterface/Menu/Lock", 72, 98, DrawLock);
    Picture(out, "UIInterface/Menu/Star", 48, 48, DrawStar);
    Picture(out, "UIInterface/Menu/LevelTile", 150, 106, DrawLevelTile);
    Picture(out, "UIInterface/Menu/SelectedFrame", 160, 116, DrawSelectedFrame);
    Picture(out, "UIInterface/Menu/BarFill", 64, 32, DrawBarFill);
    Picture(out, "UIInterface/Menu/Check", 64, 64, DrawCheck);
    Picture(out, "UIInterface/Menu/AvatarFrame", 96, 96, DrawAvatarFrame);
}

}  // namespace contentgen
