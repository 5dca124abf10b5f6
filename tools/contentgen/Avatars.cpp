// Player avatars: twelve soldiers, each with its own headgear, skin, colours and details, plus the
// grey "unknown player" silhouette.
#include <cmath>
#include <string>

#include "Generators.h"

namespace contentgen {
namespace {

// The drawing functions place heads and gear at literal coordinates laid out around x = 64, so
// changing this size alone would stretch the tile but leave the figure where it is.
constexpr int kSize = 128;

// DrawSoldier switches on this with one case per value and no default, so a new value without its
// own case would give a bare head with neither gear nor hair.
enum class Gear { Helmet, Beret, Cap, Balaclava, Bandana, GasMask, Visor, Headset, Hood };

// Rows of kSoldiers fill this by position, so the field order must not change without rewriting
// the table. Colours are packed as 0xRRGGBB and become opaque when unpacked by Hex.
struct Soldier {
    Gear gear;
    uint32_t gearColour;
    uint32_t skin;
    uint32_t hair;
    uint32_t uniform;
    uint32_t background;
    // The flags default to off and also go by position: a row that wants only the smile has to
    // spell out four false values before it.
    bool beard = false;
    // Only DrawHelmet and DrawCap read this; with other gear the flag has no effect.
    bool goggles = false;
    bool facePaint = false;
    bool scar = false;
    bool smile = false;
};

// Background tile, shoulders and neck: everything behind the head.
void DrawBackdrop(Canvas& c, const Soldier& s) {
    const Color bg = Hex(s.background);
    const Sdf tile = shape::Box(2, 2, kSize - 2, kSize - 2, 22);
    // The glow is centred behind the upper part of the head. Points more than 96 pixels away, such
    // as the bottom corners, simply get the darkest shade.
    c.Fill(tile, paint::Radial({64, 44}, 96, Shade(bg, 1.35f), Shade(bg, 0.55f)));
    // Light rays behind the figure give the tile some depth.
    for (int i = 0; i < 6; ++i) {
        // The six angles run evenly from -0.9 to 0.9 radians. Zero points straight up because y
        // grows downwards, and each ray spreads 0.08 radians to either side of its angle.
        const float a = -0.9f + i * 0.36f;
        const Sdf ray = shape::Polygon({{64, 60}, {64 + 120 * std::sin(a - 0.08f), 60 - 120 * std::cos(a - 0.08f)},
                                        {64 + 120 * std::sin(a + 0.08f), 60 - 120 * std::cos(a + 0.08f)}});
        // The rays are 120 pixels long and would run past the tile, so each is cut to the rounded
        // outline.
        c.Fill(shape::Intersect(ray, tile), Color{1, 1, 1, 0.06f});
    }
    const Color uniform = Hex(s.uniform);
    // The ellipse tops out at y = 142 - 44 = 98, which is where the gradient below starts. Its
    // lower part falls off the canvas.
    const Sdf shoulders = shape::Intersect(shape::Ellipse(64, 142, 60, 44), tile);
    c.Shadow(shape::Ellipse(64, 142, 60, 44), 0, -2, 8, Color{0, 0, 0, 0.45f});
    c.Fill(shoulders, paint::Linear({0, 98}, Shade(uniform, 1.2f), {0, 128}, Shade(uniform, 0.6f)));
    c.Stroke(shoulders, 2, Shade(uniform, 0.45f));
    // Collar: two flaps meeting under the chin.
    c.Fill(shape::Polygon({{44, 102}, {64, 118}, {56, 124}, {38, 108}}), Shade(uniform, 0.8f));
    // Mirror image of the first flap about x = 64 (44 becomes 84, 56 becomes 72). Both share the
    // point (64, 118), so move them together.
    c.Fill(shape::Polygon({{84, 102}, {64, 118}, {72, 124}, {90, 108}}), Shade(uniform, 0.8f));
    const Color skin = Hex(s.skin);
    // The neck goes over the inner ends of the collar. It starts at y = 84 while the chin reaches
    // y = 96, so the head drawn later hides the join.
    const Sdf neck = shape::Box(52, 84, 76, 112, 8);
    c.Fill(neck, paint::Linear({0, 84}, Shade(skin, 0.6f), {0, 112}, Shade(skin, 0.85f)));
    c.Stroke(neck, 1.5f, Shade(skin, 0.45f));
}

// Shared base for the face, hair, balaclava, bandana and hood shading, spanning x 37 to 91 and y
// 32 to 96. Changing it moves those parts together, but the eyes, nose and mouth have fixed
// coordinates and would stay put.
Sdf HeadShape() { return shape::Ellipse(64, 64, 27, 32); }

// Paints from back to front: ears, head, face paint, eyes and brows, nose, beard, mouth, scar and
// finally the outline. Gear is drawn later by DrawSoldier and may cover any of it.
void DrawFace(Canvas& c, const Soldier& s) {
    const Color skin = Hex(s.skin), hair = Hex(s.hair);
    for (float ex : {37.0f, 91.0f}) {
        // The ears are centred on the left and right edges of the head, so the head fill that
        // follows covers their inner halves.
        const Sdf ear = shape::Ellipse(ex, 68, 6, 8);
        c.Fill(ear, Shade(skin, 0.85f));
        c.Stroke(ear, 1.5f, Shade(skin, 0.45f));
    }
    const Sdf head = HeadShape();
    c.Shadow(head, 0, 3, 6, Color{0, 0, 0, 0.35f});
    c.Fill(head, paint::Radial({56, 54}, 44, Shade(skin, 1.12f), Shade(skin, 0.7f)));
    c.InnerShade(head, 6, WithAlpha(Shade(skin, 0.5f), 0.35f));
    if (s.facePaint) {
        // Goes on before the eyes, which overlap this band and would otherwise be darkened by it.
        // The 0.7 alpha lets some skin tone through.
        c.Fill(shape::Intersect(head, shape::Box(30, 66, 98, 72, 2)), Color{0.12f, 0.16f, 0.1f, 0.7f});
    }
    // Eyes with whites, iris and a small catch-light.
    for (float ex : {53.0f, 75.0f}) {
        c.Fill(shape::Ellipse(ex, 64, 5.5f, 3.8f), Hex(0xf4f1ea));
        c.Fill(shape::Circle(ex + 0.5f, 64.3f, 2.6f), Hex(0x2a1d14));
        // The offset has the same sign for both eyes instead of being mirrored, so the light seems
        // to come from one side.
        c.Fill(shape::Circle(ex + 1.4f, 63.2f, 0.9f), Color{1, 1, 1, 0.9f});
        c.Stroke(shape::Ellipse(ex, 64, 5.5f, 3.8f), 1.2f, Shade(skin, 0.35f));
        // Lowers the inner end of each brow. For the left eye at 53 the line runs from (47, 55.5)
        // to (59, 58.5), and the right one mirrors it.
        const float tilt = ex < 64 ? 1.5f : -1.5f;
        c.Fill(shape::Capsule({ex - 6, 57 - tilt}, {ex + 6, 57 + tilt}, 1.8f), hair);
    }
    c.Fill(shape::Polygon({{64, 64}, {60, 77}, {68, 77}}), WithAlpha(Shade(skin, 0.6f), 0.5f));
    c.Fill(shape::Ellipse(64, 77, 4, 2), WithAlpha(Shade(skin, 0.55f), 0.6f));
    if (s.beard) {
        // The wide box only selects the part of the head from y = 74 down. The small ellipse is
        // cut out around the mouth so that the lips are not painted on solid hair.
        const Sdf beard = shape::Subtract(shape::Intersect(head, shape::Box(20, 74, 108, 110)),
                                          shape::Ellipse(64, 85, 7, 3));
        c.Fill(beard, paint::Linear({0, 74}, WithAlpha(hair, 0.75f), {0, 96}, hair));
    }
    const Color lips = Mix(Shade(skin, 0.5f), Hex(0x7a2e2e), 0.4f);
    if (s.smile) {
        // The box keeps only the ring below y = 82. The arc's centre line bottoms out at y = 78 +
        // 8 = 86, about level with the straight mouth in the other branch.
        c.Fill(shape::Intersect(shape::Ring(64, 78, 8, 1.6f), shape::Box(50, 82, 78, 92)), lips);
    } else {
        c.Fill(shape::Capsule({57, 86}, {71, 85}, 1.6f), lips);
    }
    if (s.scar) {
        c.Fill(shape::Capsule({74, 70}, {80, 82}, 1.2f), WithAlpha(Hex(0xf0c0b0), 0.9f));
        // Two short stitches across the scar, placed at 30% and 70% of its (6, 12) run. For t =
        // 0.3 the centre is (75.8, 73.6).
        for (float t : {0.3f, 0.7f})
            c.Fill(shape::Capsule({74 + 6 * t - 2.5f, 70 + 12 * t}, {74 + 6 * t + 2.5f, 70 + 12 * t - 1}, 0.6f),
                   WithAlpha(Hex(0xf0c0b0), 0.8f));
    }
    // Stroked last because half of the line lies inside the head, where the face paint and beard
    // would otherwise cover it.
    c.Stroke(head, 2, Shade(skin, 0.4f));
}

// Covers the head above y = 50 and adds two sideburns down to y = 66, all 2 pixels proud of the
// skull. It has to follow DrawFace and come before any hat or band that should sit on the hair.
void DrawHair(Canvas& c, const Soldier& s) {
    const Sdf hair = shape::Intersect(shape::Grow(HeadShape(), 2), shape::Union(shape::Box(20, 20, 108, 50),
                                                                             shape::Box(34, 20, 42, 66)));
    // The second sideburn mirrors the first about x = 64. Joining everything into one shape avoids
    // an outline where the sideburns meet the top.
    const Sdf both = shape::Union(hair, shape::Intersect(shape::Grow(HeadShape(), 2), shape::Box(86, 20, 94, 66)));
    c.Fill(both, paint::Linear({0, 30}, Shade(Hex(s.hair), 1.3f), {0, 60}, Hex(s.hair)));
    c.Stroke(both, 1.5f, Shade(Hex(s.hair), 0.5f));
}

// Adds the darkened rim and outline shared by most gear. It does not fill the part, so callers
// fill first; a fill made afterwards would wipe out the shading.
void Finish(Canvas& c, const Sdf& part, Color base) {
    c.InnerShade(part, 5, WithAlpha(Shade(base, 0.5f), 0.5f));
    c.Stroke(part, 2, Shade(base, 0.4f));
}

// The y argument is the middle of the strap, which lets the same goggles sit at 44 on a helmet and
// 39 on a cap.
void DrawGoggles(Canvas& c, float y) {
    const Sdf strap = shape::Box(34, y - 3, 94, y + 3, 2);
    c.Fill(strap, Hex(0x2b2b2b));
    for (float ex : {52.0f, 76.0f}) {
        const Sdf lens = shape::Box(ex - 10, y - 6, ex + 10, y + 6, 5);
        // The rim is a larger box under the lens. With lenses spanning 42 to 62 and 66 to 86, the
        // 2 pixel rims touch at x = 64 and form the bridge.
        c.Fill(shape::Grow(lens, 2), Hex(0x3a3a3a));
        c.Fill(lens, paint::Linear({ex - 10, y - 6}, Hex(0x9fe3ff), {ex + 10, y + 6}, Hex(0x1d5a80)));
        c.Fill(shape::Intersect(lens, shape::Polygon({{ex - 10, y + 2}, {ex + 2, y - 7}, {ex + 6, y - 7}, {ex - 6, y + 6}})),
               Color{1, 1, 1, 0.45f});
    }
}

void DrawHelmet(Canvas& c, const Soldier& s) {
    const Color g = Hex(s.gearColour);
    // Keeps the part of the circle above y = 58. The brim spans y 51 to 61 and so covers the flat
    // cut.
    const Sdf dome = shape::Intersect(shape::Circle(64, 60, 37), shape::Box(0, 0, kSize, 58));
    const Sdf brim = shape::Capsule({26, 56}, {102, 56}, 5);
    const Sdf helmet = shape::Union(dome, brim);
    c.Shadow(helmet, 0, 3, 5, Color{0, 0, 0, 0.4f});
    c.Fill(helmet, paint::Radial({52, 32}, 50, Shade(g, 1.35f), Shade(g, 0.65f)));
    // Netting: a loose lattice of darker lines over the shell.
    for (int i = -4; i <= 4; ++i) {
        // Each pass adds two 45 degree lines leaning opposite ways, shifted 10 pixels per step.
        // For i = 0 they run from (34, 20) to (74, 60) and from (94, 20) to (54, 60), and the dome
        // trims the ends.
        c.Fill(shape::Intersect(dome, shape::Capsule({64.0f + i * 10 - 30, 20}, {64.0f + i * 10 + 10, 60}, 0.7f)),
               WithAlpha(Shade(g, 0.5f), 0.5f));
        c.Fill(shape::Intersect(dome, shape::Capsule({64.0f + i * 10 + 30, 20}, {64.0f + i * 10 - 10, 60}, 0.7f)),
               WithAlpha(Shade(g, 0.5f), 0.5f));
    }
    // Comes after the netting so that the sheen lies over the lines as well as the shell.
    c.Gloss(dome, 22, 44, 0.35f);
    Finish(c, helmet, g);
    c.Fill(shape::Capsule({36, 62}, {46, 96}, 1.6f), Hex(0x3b2f20));
    c.Fill(shape::Capsule({92, 62}, {82, 96}, 1.6f), Hex(0x3b2f20));
    if (s.goggles) DrawGoggles(c, 44);
}

void DrawBeret(Canvas& c, const Soldier& s) {
    const Color g = Hex(s.gearColour);
    // In these y-down coordinates a negative angle turns the shape anticlockwise, so the left end
    // sags by about 8 pixels and the right end rises as much.
    const Sdf top = shape::Rotate(shape::Ellipse(58, 36, 38, 15), 58, 36, -0.22f);
    const Sdf band = shape::Capsule({36, 46}, {92, 46}, 4.5f);
    c.Shadow(top, 0, 3, 5, Color{0, 0, 0, 0.4f});
    c.Fill(top, paint::Radial({48, 28}, 44, Shade(g, 1.4f), Shade(g, 0.6f)));
    Finish(c, top, g);
    // Painted after the beret top so that it covers the lower edge and looks like the rim the
    // cloth hangs over.
    c.Fill(band, Hex(0x2a2018));
    c.Stroke(band, 1.2f, Hex(0x120c08));
    const Sdf badge = shape::Star(78, 40, 6, 2.6f, 5);
    c.Fill(badge, paint::Linear({72, 34}, Hex(0xffe27a), {84, 46}, Hex(0xb07a10)));
    c.Stroke(badge, 1, Hex(0x6b4a08));
}

void DrawCap(Canvas& c, const Soldier& s) {
    const Color g = Hex(s.gearColour);
    const Sdf crown = shape::Intersect(shape::Circle(64, 56, 32), shape::Box(0, 0, kSize, 48));
    // Starts at y = 46 while the crown ends at 48. The 2 pixel overlap leaves no gap between them.
    const Sdf visor = shape::Intersect(shape::Ellipse(64, 48, 36, 9), shape::Box(0, 46, kSize, kSize));
    // Cast before the crown is filled, so the part that falls upwards is hidden and only the shade
    // on the brow remains.
    c.Shadow(visor, 0, 4, 5, Color{0, 0, 0, 0.5f});
    c.Fill(crown, paint::Radial({54, 28}, 44, Shade(g, 1.4f), Shade(g, 0.7f)));
    Finish(c, crown, g);
    c.Fill(visor, paint::Linear({0, 46}, Shade(g, 0.9f), {0, 57}, Shade(g, 0.5f)));
    c.Stroke(visor, 2, Shade(g, 0.35f));
    c.Fill(shape::Box(56, 32, 72, 42, 2), Shade(g, 1.6f));
    if (s.goggles) DrawGoggles(c, 39);
}

void DrawBalaclava(Canvas& c, const Soldier& s) {
    const Color g = Hex(s.gearColour);
    // The eye slot is a real hole in the shape, so the eyes already painted by DrawFace at y = 64
    // show through while the mouth and any beard are covered.
    const Sdf mask = shape::Subtract(shape::Grow(HeadShape(), 3), shape::Box(40, 56, 88, 72, 7));
    c.Fill(mask, paint::Radial({54, 48}, 50, Shade(g, 1.8f), Shade(g, 0.8f)));
    // Knit ribs running down the mask.
    for (int i = 0; i < 9; ++i)
        c.Fill(shape::Intersect(mask, shape::Box(30.0f + i * 8, 20, 31.5f + i * 8, 108)), Color{0, 0, 0, 0.15f});
    // Finish darkens whatever base it gets. Passing a lighter one puts the outline at 1.4 * 0.4 =
    // 0.56 of the gear colour, which keeps it visible on dark cloth.
    Finish(c, mask, Shade(g, 1.4f));
    c.Stroke(shape::Box(40, 56, 88, 72, 7), 2, Shade(g, 0.5f));
}

void DrawBandana(Canvas& c, const Soldier& s) {
    DrawHair(c, s);
    const Color g = Hex(s.gearColour);
    // Stands 3 pixels off the head against 2 for the hair, so the band covers the hair's edge.
    const Sdf band = shape::Intersect(shape::Grow(HeadShape(), 3), shape::Box(20, 38, 108, 50));
    const Sdf tails = shape::Union(shape::Polygon({{92, 42}, {110, 52}, {104, 58}, {90, 48}}),
                                   shape::Polygon({{92, 44}, {114, 44}, {112, 50}, {90, 50}}));
    // The tails are painted before the band, which then overlaps them where they meet.
    c.Fill(tails, Shade(g, 0.8f));
    c.Stroke(tails, 1.5f, Shade(g, 0.4f));
    c.Fill(band, paint::Linear({0, 38}, Shade(g, 1.3f), {0, 50}, Shade(g, 0.8f)));
    for (int i = 0; i < 6; ++i)
        c.Fill(shape::Intersect(band, shape::Circle(40.0f + i * 10, 44, 1.5f)), Color{1, 1, 1, 0.8f});
    Finish(c, band, g);
}

void DrawGasMask(Canvas& c, const Soldier& s) {
    // Borrows the helmet drawing with a fixed shell colour, so the row's own gear colour tints
    // only the mask. The flags are left at their defaults, which keeps helmet goggles off. The
    // mask must follow, as it covers the chin straps and the brim's lower edge.
    DrawHelmet(c, Soldier{Gear::Helmet, 0x3a4036, s.skin, s.hair, s.uniform, s.background});
    const Color g = Hex(s.gearColour);
    const Sdf face = shape::Box(38, 54, 90, 96, 18);
    c.Shadow(face, 0, 2, 4, Color{0, 0, 0, 0.4f});
    c.Fill(face, paint::Radial({56, 62}, 44, Shade(g, 1.3f), Shade(g, 0.6f)));
    Finish(c, face, g);
    for (float ex : {53.0f, 75.0f}) {
        const Sdf lens = shape::Circle(ex, 66, 7);
        c.Fill(shape::Grow(lens, 2), Hex(0x202020));
        c.Fill(lens, paint::Linear({ex - 7, 59}, Hex(0xd8f0a0), {ex + 7, 73}, Hex(0x405020)));
        c.Fill(shape::Intersect(lens, shape::Circle(ex - 2, 63, 3)), Color{1, 1, 1, 0.5f});
    }
    const Sdf filter = shape::Circle(64, 90, 9);
    c.Fill(filter, paint::Radial({61, 87}, 12, Hex(0x8a8a8a), Hex(0x2e2e2e)));
    c.Stroke(filter, 1.5f, Hex(0x111111));
    // Three slots centred at y = 85, 89 and 93, each 1.6 pixels high.
    for (int i = -1; i <= 1; ++i) c.Fill(shape::Box(58, 89.0f + i * 4 - 0.8f, 70, 89.0f + i * 4 + 0.8f), Hex(0x181818));
}

void DrawVisor(Canvas& c, const Soldier& s) {
    const Color g = Hex(s.gearColour);
    const Sdf shell = shape::Union(shape::Intersect(shape::Circle(64, 62, 38), shape::Box(0, 0, kSize, 62)),
                                   shape::Box(26, 50, 40, 78, 6));
    // The dome and both side plates become one shape, so a single shadow, fill and outline cover
    // them without seams.
    const Sdf shellBoth = shape::Union(shell, shape::Box(88, 50, 102, 78, 6));
    c.Shadow(shellBoth, 0, 3, 5, Color{0, 0, 0, 0.4f});
    c.Fill(shellBoth, paint::Radial({52, 30}, 56, Shade(g, 1.5f), Shade(g, 0.6f)));
    c.Gloss(shellBoth, 24, 46, 0.3f);
    Finish(c, shellBoth, g);
    const Sdf visor = shape::Box(34, 52, 94, 72, 9);
    // The grown box serves as a dark frame, and the opaque panel on top hides the eyes drawn
    // earlier.
    c.Fill(shape::Grow(visor, 2), Hex(0x151515));
    c.Fill(visor, paint::Linear({34, 52}, Hex(0xffb347), {94, 72}, Hex(0x7a2a80)));
    c.Fill(shape::Intersect(visor, shape::Polygon({{34, 64}, {60, 52}, {70, 52}, {40, 72}})), Color{1, 1, 1, 0.4f});
    c.Fill(shape::Box(58, 30, 70, 40, 3), Hex(0x1b1b1b));
    c.Fill(shape::Circle(64, 35, 2.5f), Hex(0x7cff7c));
}

void DrawHeadset(Canvas& c, const Soldier& s) {
    DrawHair(c, s);
    const Color g = Hex(s.gearColour);
    // Only the upper half of the ring is kept. Its cut ends at y = 62 fall inside the ear cups,
    // which are painted next and hide them.
    const Sdf band = shape::Intersect(shape::Ring(64, 62, 34, 3.5f), shape::Box(0, 0, kSize, 62));
    c.Fill(band, Shade(g, 0.9f));
    c.Stroke(band, 1.5f, Shade(g, 0.4f));
    for (float ex : {32.0f, 96.0f}) {
        const Sdf cup = shape::Box(ex - 8, 56, ex + 8, 80, 6);
        c.Fill(cup, paint::Radial({ex - 3, 60}, 20, Shade(g, 1.5f), Shade(g, 0.6f)));
        Finish(c, cup, g);
    }
    c.Fill(shape::Capsule({32, 78}, {52, 90}, 1.8f), Shade(g, 0.6f));
    c.Fill(shape::Circle(54, 90, 3.5f), Hex(0x222222));
}

void DrawHood(Canvas& c, const Soldier& s) {
    const Color g = Hex(s.gearColour);
    // The opening sits 6 pixels lower than the outer ellipse, making the hood 18 pixels thick at
    // the top but 13 at the sides.
    const Sdf hood = shape::Subtract(shape::Ellipse(64, 62, 40, 46), shape::Ellipse(64, 68, 27, 34));
    // Cutting at y = 100 removes the strip under the chin, so the hood hangs open instead of
    // closing into a ring.
    const Sdf hoodFront = shape::Intersect(hood, shape::Box(0, 0, kSize, 100));
    c.Shadow(hoodFront, 0, 3, 6, Color{0, 0, 0, 0.45f});
    c.Fill(hoodFront, paint::Radial({52, 34}, 60, Shade(g, 1.4f), Shade(g, 0.55f)));
    Finish(c, hoodFront, g);
    c.Fill(shape::Intersect(shape::Ellipse(64, 30, 20, 8), HeadShape()), WithAlpha(Hex(0x000000), 0.35f));
}

// Each layer paints over the previous one, so the order here is the stacking order: backdrop, back
// of the hood, face, gear, frame.
void DrawSoldier(Canvas& c, const Soldier& s) {
    DrawBackdrop(c, s);
    // The inside of the hood has to go down before the face. Otherwise the neck and backdrop would
    // show in the gap between the chin and the hood's opening.
    if (s.gear == Gear::Hood) {
        const Sdf back = shape::Ellipse(64, 62, 40, 46);
        c.Fill(back, Shade(Hex(s.gearColour), 0.4f));
    }
    DrawFace(c, s);
    switch (s.gear) {
        case Gear::Helmet: DrawHelmet(c, s); break;
        // The beret needs hair drawn separately, whereas DrawBandana and DrawHeadset call DrawHair
        // themselves. The other gear shows no hair.
        case Gear::Beret: DrawHair(c, s); DrawBeret(c, s); break;
        case Gear::Cap: DrawCap(c, s); break;
        case Gear::Balaclava: DrawBalaclava(c, s); break;
        case Gear::Bandana: DrawBandana(c, s); break;
        case Gear::GasMask: DrawGasMask(c, s); break;
        case Gear::Visor: DrawVisor(c, s); break;
        case Gear::Headset: DrawHeadset(c, s); break;
        case Gear::Hood: DrawHood(c, s); break;
    }
    // Traces the same box as the backdrop tile, last, so that shoulders and gear cannot cover the
    // frame. Half of its 3 pixels lie outside the box, ending 0.5 pixels from the canvas edge.
    c.Stroke(shape::Box(2, 2, kSize - 2, kSize - 2, 22), 3, Color{1, 1, 1, 0.55f});
}

void DrawUnknown(Canvas& c) {
    const Sdf tile = shape::Box(2, 2, kSize - 2, kSize - 2, 22);
    c.Fill(tile, paint::Radial({64, 44}, 96, Hex(0x9a9ea4), Hex(0x4a4e54)));
    const Sdf figure = shape::Union(shape::Intersect(shape::Ellipse(64, 140, 56, 44), tile), shape::Circle(64, 58, 28));
    c.Shadow(figure, 0, 3, 8, Color{0, 0, 0, 0.35f});
    c.Fill(figure, paint::Linear({0, 30}, Hex(0x6d7178), {0, 126}, Hex(0x3c3f44)));
    c.InnerShade(figure, 6, Color{0, 0, 0, 0.25f});
    // The question mark: an open arc, a short stem and a dot.
    const Sdf arc = shape::Subtract(shape::Ring(64, 50, 11, 4), shape::Polygon({{64, 50}, {30, 50}, {30, 80}, {58, 80}}));
    const Sdf stem = shape::Capsule({64, 61}, {64, 68}, 4);
    const Sdf mark = shape::Union(shape::Union(arc, stem), shape::Circle(64, 78, 4.5f));
    c.Shadow(mark, 0, 2, 3, Color{0, 0, 0, 0.5f});
    c.Fill(mark, Hex(0xf2f2f2));
    c.Stroke(tile, 3, Color{1, 1, 1, 0.4f});
}

// The row order decides the file number, so inserting a row in the middle renumbers every avatar
// after it. Add new ones at the end to keep existing names stable.
const Soldier kSoldiers[] = {
    {Gear::Helmet, 0x5d6b3a, 0xe8b896, 0x4a3222, 0x4f5d34, 0x2f6fb5},
    {Gear::Beret, 0xb3262e, 0xc68a5e, 0x2b1d14, 0x3d4a2c, 0x1f8a86, true},
    {Gear::Cap, 0x23272e, 0x7a4a2e, 0x1a120c, 0x2d3440, 0xe07b24, false, true},
    {Gear::Balaclava, 0x22252a, 0xd9a27e, 0x1e1e1e, 0x1f2328, 0xc0392b},
    {Gear::Helmet, 0xb79a6a, 0xb07850, 0x3a2818, 0x9c8560, 0x7a45b0, false, true},
    {Gear::Bandana, 0xc8322f, 0xf0c8a8, 0x6b3b1f, 0x556b2f, 0x3e9e4a, false, false, false, false, true},
    {Gear::GasMask, 0x56604c, 0xd8a884, 0x2a2a2a, 0x404838, 0xe0b526},
    {Gear::Visor, 0x26365a, 0xe4b18c, 0x2a1a10, 0x1e2a44, 0x20a8c8},
    {Gear::Beret, 0x2f6a38, 0x5a3620, 0x120c08, 0x3a4a2a, 0x8a5a30, false, false, true},
    {Gear::Headset, 0x3a3f47, 0xf3cdb0, 0xd9b45a, 0x4c6078, 0xd9578a, false, false, false, false, true},
    {Gear::Hood, 0x6a6e72, 0xe0ac88, 0xb5532a, 0x4a4e52, 0x3d4a5c, true},
    {Gear::Helmet, 0xe6e9ec, 0xc99a72, 0x3a2a1a, 0xb8c0c8, 0x6fb3d9, false, false, false, true},
};

}  // namespace

// Numbering starts at 1, so the first row becomes HeadSprite1. Each picture gets a new canvas
// because drawing blends over whatever is already there.
void GenerateAvatars(ContentWriter& out) {
    int index = 1;
    for (const Soldier& s : kSoldiers) {
        Canvas c(kSize, kSize);
        DrawSoldier(c, s);
        out.Picture("HeadSprite/HeadSprites/HeadSprite" + std::to_string(index++), c);
    }
    Canvas unknown(kSize, kSize);
    DrawUnknown(unknown);
    out.Picture("HeadSprite/UnKnown/Unknown", unknown);
}

}  // namespace contentgen
