// Country flags, 96x64, for the most populous countries and some more whose flags are plain
// stripes or crosses. Emblems are simplified to shapes that read at icon size.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Generators.h"

namespace contentgen {
namespace {

// Paints a picture for each entry in a table of country codes, building it from filled and stroked
// shapes laid over one another. GenerateFlags walks the table, gives each painter a fresh canvas,
// passes the result through Finish and hands it to the writer under the country's code. Later
// fills cover earlier ones, so the order of calls inside a painter is part of the design.
// Coordinates run from 0 to W and 0 to H with y growing downwards, and shapes that meet the border
// often reach one unit beyond it, which keeps their own edges out of the picture.
constexpr float W = 96, H = 64;

// The weight is relative to the other stripes in the same list, not a size in pixels. A stripe
// written with a colour alone gets weight 1, so a list without weights gives equal bands.
struct Stripe {
    uint32_t colour;
    float weight = 1;
};

// Bands of the given relative widths, top to bottom or hoist to fly.
void Stripes(Canvas& c, const std::vector<Stripe>& stripes, bool horizontal) {
    // The weights are summed first because each band gets its share of the whole. Weights 6, 1, 6,
    // 1, 6 add up to 20, so on a height of 64 the wide bands are 19.2 and the narrow ones 3.2. The
    // sum must not be zero when there are stripes; an empty list skips both loops and draws
    // nothing.
    float total = 0;
    for (const Stripe& s : stripes) total += s.weight;
    const float extent = horizontal ? H : W;
    float at = 0;
    for (const Stripe& s : stripes) {
        const float size = extent * s.weight / total;
        // Each band starts exactly where the previous one ended. Only its two short ends reach
        // past the canvas.
        c.Fill(horizontal ? shape::Box(-1, at, W + 1, at + size) : shape::Box(at, -1, at + size, H + 1), Hex(s.colour));
        at += size;
    }
}

void HStripes(Canvas& c, const std::vector<Stripe>& stripes) { Stripes(c, stripes, true); }
void VStripes(Canvas& c, const std::vector<Stripe>& stripes) { Stripes(c, stripes, false); }

void Plain(Canvas& c, uint32_t colour) { c.Fill(shape::Box(-1, -1, W + 1, H + 1), Hex(colour)); }

// A cross offset towards the hoist, as on the Nordic flags; `inner` draws a bordered cross.
void NordicCross(Canvas& c, uint32_t bg, uint32_t cross, uint32_t inner = 0, bool bordered = false) {
    Plain(c, bg);
    const float cx = 34, cy = 32;
    auto drawCross = [&](float half, uint32_t colour) {
        c.Fill(shape::Box(cx - half, -1, cx + half, H + 1), Hex(colour));
        c.Fill(shape::Box(-1, cy - half, W + 1, cy + half), Hex(colour));
    };
    // The bordered cross is painted wide and then covered by a narrower one. Half widths of 9 and
    // 5 leave a border of 4 on each side.
    drawCross(bordered ? 9 : 6, cross);
    if (bordered) drawCross(5, inner);
}

// Cuts a second circle, shifted right by offset, out of the first. The shape opens to the right
// only if cut + offset is greater than r: with r 17, cut 15 and offset 5 the cut reaches 20 and
// breaks through the edge. With offset 0 and a smaller cut it stays a closed ring.
Sdf Crescent(float cx, float cy, float r, float cut, float offset) {
    return shape::Subtract(shape::Circle(cx, cy, r), shape::Circle(cx + offset, cy, cut));
}

// The inner radius is fixed at 0.4 of the outer one, so these stars share one shape at any size.
// Painters that need other proportions or another number of points call shape::Star themselves.
// The rotation is in radians.
void Star(Canvas& c, float cx, float cy, float r, uint32_t colour, float rotation = 0) {
    c.Fill(shape::Star(cx, cy, r, r * 0.4f, 5, rotation), Hex(colour));
}

// A band between two parallel lines through the flag's corners (bottom-left to top-right).
Sdf DiagonalBand(float halfWidth) {
    // The line through (0, H) and (W, 0) satisfies x * H + y * W = W * H, and dividing by the
    // length of the diagonal turns the difference into a distance in pixels. At the centre (48,
    // 32) the difference is 0, so the result is -halfWidth, which is inside. At (0, 0) the
    // distance is about 53.3, well outside a band of 12.
    const float len = std::hypot(W, H);
    // Captures by value, because the returned function is called after halfWidth and len have gone
    // out of scope.
    return [=](float x, float y) { return std::abs((x * H + y * W - W * H) / len) - halfWidth; };
}

// The rays reach 1.7 times r, so the space needed is larger than the radius passed in: r = 5 takes
// up 8.5 in each direction.
void Sun(Canvas& c, float cx, float cy, float r, uint32_t colour, int rays) {
    c.Fill(shape::Star(cx, cy, r * 1.7f, r * 1.05f, rays), Hex(colour));
    c.Fill(shape::Circle(cx, cy, r), Hex(colour));
}

using Painter = std::function<void(Canvas&)>;

// The code becomes the last part of the picture's name, so it must be unique in the table. It is a
// bare pointer and has to refer to text that outlives the table, as string literals do.
struct Flag {
    const char* code;
    Painter draw;
};

const std::vector<Flag>& Flags() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The painters capture nothing and draw only on the canvas they are given.
    static const std::vector<Flag> flags = {
        {"CN", [](Canvas& c) {
             Plain(c, 0xde2910);
             Star(c, 16, 16, 10, 0xffde00);
             const Vec2 small[] = {{32, 6}, {38, 12}, {38, 21}, {32, 27}};
             // Turns each small star by the direction from the large star's centre (16, 16) to its
             // own. For (32, 6) that is atan2(-10, 16), about -0.56 radians.
             for (const Vec2& p : small) Star(c, p.x, p.y, 3.4f, 0xffde00, std::atan2(p.y - 16, p.x - 16));
         }},
        {"IN", [](Canvas& c) {
             HStripes(c, {{0xff9933}, {0xffffff}, {0x138808}});
             c.Stroke(shape::Circle(48, 32, 8), 1.8f, Hex(0x000080));
             // Each capsule is a whole diameter, so twelve of them at steps of 15 degrees make 24
             // spokes. Running i up to 24 would only draw the same lines twice.
             for (int i = 0; i < 12; ++i) {
                 const float a = kPi * i / 12;
                 c.Fill(shape::Capsule({48 - 7 * std::cos(a), 32 - 7 * std::sin(a)}, {48 + 7 * std::cos(a), 32 + 7 * std::sin(a)}, 0.5f),
                        Hex(0x000080));
             }
         }},
        {"US", [](Canvas& c) {
             std::vector<Stripe> s;
             // Even indices are red, so the first and the last of the 13 stripes both are. The u
             // suffixes keep the value unsigned; a plain int chosen at run time would be a
             // narrowing conversion inside the braces and would not compile.
             for (int i = 0; i < 13; ++i) s.push_back({i % 2 ? 0xffffffu : 0xb22234u});
             HStripes(c, s);
             // The canton is seven stripes high, 64 * 7 / 13 or about 34.5, so its lower edge
             // meets the end of the seventh stripe.
             c.Fill(shape::Box(-1, -1, 40, H * 7 / 13), Hex(0x3c3b6e));
             // Rows alternate between six and five stars. The odd rows move right by 3.2, half of
             // the 6.4 spacing, which puts their stars between those of the rows above and below.
             for (int row = 0; row < 5; ++row)
                 for (int col = 0; col < (row % 2 ? 5 : 6); ++col)
                     Star(c, 4.0f + col * 6.4f + (row % 2 ? 3.2f : 0), 4 + row * 6.6f, 2.1f, 0xffffff);
         }},
        {"ID", [](Canvas& c) { HStripes(c, {{0xce1126}, {0xffffff}}); }},
        {"PK", [](Canvas& c) {
             // Weights 1 and 3 split the width into 24 and 72. The crescent is centred at 58, near
             // the middle of the wider part, which is 60.
             VStripes(c, {{0xffffff, 1}, {0x01411c, 3}});
             c.Fill(Crescent(58, 32, 17, 15, 5), Hex(0xffffff));
             // The star lies within the circle that was cut from the crescent: its centre is about
             // 9.4 from (63, 32), and adding its radius of 5 stays below 15. Moving or enlarging
             // it can make it run into the crescent.
             Star(c, 68, 24, 5, 0xffffff, 0.5f);
         }},
        {"NG", [](Canvas& c) { VStripes(c, {{0x008751}, {0xffffff}, {0x008751}}); }},
        {"BR", [](Canvas& c) {
             Plain(c, 0x009c3b);
             c.Fill(shape::Polygon({{48, 6}, {88, 32}, {48, 58}, {8, 32}}), Hex(0xffdf00));
             c.Fill(shape::Circle(48, 32, 14), Hex(0x002776));
             // The ring is much larger than the disc and centred below it. Intersecting it with
             // the same disc keeps just the arc that crosses the disc.
             c.Fill(shape::Intersect(shape::Circle(48, 32, 14), shape::Ring(52, 50, 22, 1.6f)), Hex(0xffffff));
             for (const Vec2 p : {Vec2{42, 36}, Vec2{50, 40}, Vec2{55, 35}, Vec2{46, 42}})
                 c.Fill(shape::Circle(p.x, p.y, 0.9f), Hex(0xffffff));
         }},
        {"BD", [](Canvas& c) {
             Plain(c, 0x006a4e);
             // The disc is centred at 43, five units towards the hoist from the middle.
             c.Fill(shape::Circle(43, 32, 19), Hex(0xf42a41));
         }},
        {"RU", [](Canvas& c) { HStripes(c, {{0xffffff}, {0x0039a6}, {0xd52b1e}}); }},
        {"MX", [](Canvas& c) {
             VStripes(c, {{0x006847}, {0xffffff}, {0xce1126}});
             c.Fill(shape::Ellipse(48, 30, 8, 7), Hex(0x8c5a2b));
             c.Fill(shape::Polygon({{44, 26}, {52, 22}, {54, 28}}), Hex(0x5c3a1a));
             // The box starts at y = 32, so only the lower part of the ring is left, as a wreath
             // below the bird.
             c.Stroke(shape::Intersect(shape::Ring(48, 30, 11, 0.8f), shape::Box(30, 32, 66, 50)), 1.5f, Hex(0x2f7d32));
         }},
        {"ET", [](Canvas& c) {
             HStripes(c, {{0x078930}, {0xfcdd09}, {0xda121a}});
             c.Fill(shape::Circle(48, 32, 13), Hex(0x0f47af));
             c.Stroke(shape::Star(48, 32, 10, 4, 5), 1.6f, Hex(0xfcdd09));
         }},
        {"JP", [](Canvas& c) {
             Plain(c, 0xffffff);
             c.Fill(shape::Circle(48, 32, 19), Hex(0xbc002d));
         }},
        {"PH", [](Canvas& c) {
             HStripes(c, {{0x0038a8}, {0xce1126}});
             // The two outer corners lie past the left edge and the apex is at x = 55. The sun and
             // the three stars are painted afterwards because they sit on this triangle.
             c.Fill(shape::Polygon({{-1, -1}, {55, 32}, {-1, 65}}), Hex(0xffffff));
             Sun(c, 16, 32, 5, 0xfcd116, 8);
             for (const Vec2 p : {Vec2{5, 8}, Vec2{5, 56}, Vec2{42, 32}}) Star(c, p.x, p.y, 3, 0xfcd116);
         }},
        {"EG", [](Canvas& c) {
             HStripes(c, {{0xce1126}, {0xffffff}, {0x000000}});
             c.Fill(shape::Polygon({{48, 24}, {55, 28}, {53, 40}, {48, 42}, {43, 40}, {41, 28}}), Hex(0xc09300));
             c.Fill(shape::Circle(48, 23, 2.5f), Hex(0xc09300));
         }},
        {"CD", [](Canvas& c) {
             Plain(c, 0x007fff);
             // The two bands share a centre line, so half widths of 12 and 8 leave a yellow edge
             // of 4 on both sides of the red.
             c.Fill(DiagonalBand(12), Hex(0xf7d618));
             c.Fill(DiagonalBand(8), Hex(0xce1021));
             Star(c, 16, 14, 9, 0xf7d618);
         }},
        {"VN", [](Canvas& c) {
             Plain(c, 0xda251d);
             Star(c, 48, 33, 17, 0xffff00);
         }},
        {"IR", [](Canvas& c) {
             HStripes(c, {{0x239f40}, {0xffffff}, {0xda0000}});
             // With offset 0 the crescent is a closed ring one unit thick, and the capsule adds an
             // upright stroke through its middle.
             c.Fill(shape::Union(Crescent(48, 32, 7, 6, 0), shape::Capsule({48, 24}, {48, 40}, 1.3f)), Hex(0xda0000));
             // Two rows of dashes lie just outside the white stripe, which runs from about 21.3 to
             // 42.7. Each dash is 4 wide at a step of 8.4, so the row runs from 4 to 92 and leaves
             // equal margins.
             for (int i = 0; i < 11; ++i) {
                 c.Fill(shape::Box(4.0f + i * 8.4f, 20, 8.0f + i * 8.4f, 21.3f), Hex(0xffffff));
                 c.Fill(shape::Box(4.0f + i * 8.4f, 42.7f, 8.0f + i * 8.4f, 44), Hex(0xffffff));
             }
         }},
        {"TR", [](Canvas& c) {
             Plain(c, 0xe30a17);
             c.Fill(Crescent(36, 32, 16, 13, 4), Hex(0xffffff));
             Star(c, 57, 32, 8, 0xffffff, -kPi / 2);
         }},
        {"DE", [](Canvas& c) { HStripes(c, {{0x000000}, {0xdd0000}, {0xffce00}}); }},
        {"TH", [](Canvas& c) { HStripes(c, {{0xa51931}, {0xf4f5f8}, {0x2d2a4a, 2}, {0xf4f5f8}, {0xa51931}}); }},
        {"GB", [](Canvas& c) {
             Plain(c, 0x012169);
             // The order is white diagonals, red diagonals, white cross, red cross, so the upright
             // cross covers the middle of the diagonals. Every red shape is 4 narrower on each
             // side than the white one beneath it.
             const Sdf d1 = shape::Capsule({0, 0}, {W, H}, 6), d2 = shape::Capsule({0, H}, {W, 0}, 6);
             c.Fill(shape::Union(d1, d2), Hex(0xffffff));
             c.Fill(shape::Union(shape::Capsule({0, 0}, {W, H}, 2), shape::Capsule({0, H}, {W, 0}, 2)), Hex(0xc8102e));
             c.Fill(shape::Union(shape::Box(38, -1, 58, H + 1), shape::Box(-1, 22, W + 1, 42)), Hex(0xffffff));
             c.Fill(shape::Union(shape::Box(42, -1, 54, H + 1), shape::Box(-1, 26, W + 1, 38)), Hex(0xc8102e));
         }},
        {"FR", [](Canvas& c) { VStripes(c, {{0x0055a4}, {0xffffff}, {0xef4135}}); }},
        {"TZ", [](Canvas& c) {
             Plain(c, 0x00a3dd);
             // The long side of this triangle runs along the flag's diagonal and is hidden by the
             // bands painted next, which is why they must come after it.
             c.Fill(shape::Polygon({{-1, -1}, {W + 1, -1}, {-1, H + 1}}), Hex(0x1eb53a));
             c.Fill(DiagonalBand(12), Hex(0xfcd116));
             c.Fill(DiagonalBand(8), Hex(0x000000));
         }},
        {"ZA", [](Canvas& c) {
             HStripes(c, {{0xe03c31}, {0x001489}});
             const std::vector<Vec2> y = {{-1, 0}, {36, 32}, {-1, 64}};
             // These arms are a skeleton without thickness: two capsules of radius 0 and a box of
             // height 0, meeting at (38, 32). They show up only once Grow widens them. Using one
             // skeleton for both colours gives an even white border of 12 - 7.5 = 4.5 around the
             // green.
             const Sdf arms = shape::Union(shape::Union(shape::Capsule({-4, -4}, {38, 32}, 0), shape::Capsule({-4, 68}, {38, 32}, 0)),
                                           shape::Box(38, 32, W + 1, 32));
             c.Fill(shape::Grow(arms, 12), Hex(0xffffff));
             c.Fill(shape::Grow(arms, 7.5f), Hex(0x007749));
             c.Fill(shape::Polygon({{-1, 8}, {28, 32}, {-1, 56}}), Hex(0xffb612));
             c.Fill(shape::Polygon({{-1, 14}, {21, 32}, {-1, 50}}), Hex(0x000000));
         }},
        {"IT", [](Canvas& c) { VStripes(c, {{0x009246}, {0xffffff}, {0xce2b37}}); }},
        {"KE", [](Canvas& c) {
             HStripes(c, {{0x000000, 6}, {0xffffff, 1}, {0xbb0000, 6}, {0xffffff, 1}, {0x006600, 6}});
             // The crossed shafts are painted before the shield, so that it hides the point where
             // they cross.
             c.Fill(shape::Union(shape::Capsule({38, 14}, {58, 50}, 1), shape::Capsule({58, 14}, {38, 50}, 1)), Hex(0xffffff));
             const Sdf shield = shape::Ellipse(48, 32, 9, 19);
             c.Fill(shield, Hex(0xbb0000));
             // The shield spans x from 39 to 57. Intersecting it with boxes that leave out 42 to
             // 54 colours a strip on either side while keeping the curved outline.
             c.Fill(shape::Intersect(shield, shape::Union(shape::Box(0, 0, 42, H), shape::Box(54, 0, W, H))), Hex(0x000000));
             c.Fill(shape::Ellipse(48, 32, 2, 6), Hex(0xffffff));
         }},
        {"MM", [](Canvas& c) {
             HStripes(c, {{0xfecb00}, {0x34b233}, {0xea2839}});
             Star(c, 48, 35, 22, 0xffffff);
         }},
        {"CO", [](Canvas& c) { HStripes(c, {{0xfcd116, 2}, {0x003893}, {0xce1126}}); }},
        {"KR", [](Canvas& c) {
             Plain(c, 0xffffff);
             const Sdf disc = shape::Circle(48, 32, 13);
             c.Fill(disc, Hex(0x0047a0));
             // The red part is the upper half of the disc plus a small circle on the left, and the
             // next fill takes a matching circle away on the right. Both have radius 6.5, half
             // that of the disc, and centres 6.5 from its middle, so the halves meet in a smooth
             // S-curve.
             const Sdf top = shape::Union(shape::Intersect(disc, shape::Box(0, 0, W, 32)), shape::Circle(41.5f, 32, 6.5f));
             // Both pieces turn by the same angle about the disc's centre; different angles or
             // centres would break the curve.
             c.Fill(shape::Subtract(shape::Rotate(top, 48, 32, 0.59f), shape::Rotate(shape::Circle(54.5f, 32, 6.5f), 48, 32, 0.59f)),
                    Hex(0xcd2e3a));
             const Vec2 corners[] = {{24, 14}, {72, 14}, {24, 50}, {72, 50}};
             for (const Vec2& p : corners) {
                 // The direction from the flag's centre to the corner, plus a quarter turn, so
                 // that the bars lie across the diagonal.
                 const float a = std::atan2(p.y - 32, p.x - 48) + kPi / 2;
                 // Bars are 2.2 thick at a step of 3.2, which leaves gaps of 1.
                 for (int bar = -1; bar <= 1; ++bar)
                     c.Fill(shape::Rotate(shape::Box(p.x - 6, p.y + bar * 3.2f - 1.1f, p.x + 6, p.y + bar * 3.2f + 1.1f), p.x, p.y, a),
                            Hex(0x000000));
             }
         }},
        {"UG", [](Canvas& c) {
             HStripes(c, {{0x000000}, {0xfcdc04}, {0xd90000}, {0x000000}, {0xfcdc04}, {0xd90000}});
             c.Fill(shape::Circle(48, 32, 11), Hex(0xffffff));
             c.Fill(shape::Ellipse(48, 33, 4, 6), Hex(0x9ca69c));
             c.Fill(shape::Circle(48, 25, 2.5f), Hex(0xd90000));
         }},
        {"SD", [](Canvas& c) {
             HStripes(c, {{0xd21034}, {0xffffff}, {0x000000}});
             c.Fill(shape::Polygon({{-1, -1}, {34, 32}, {-1, 65}}), Hex(0x007229));
         }},
        {"ES", [](Canvas& c) {
             HStripes(c, {{0xaa151b}, {0xf1bf00, 2}, {0xaa151b}});
             c.Fill(shape::Box(24, 24, 36, 40, 4), Hex(0xaa151b));
             c.Fill(shape::Box(27, 27, 33, 37, 2), Hex(0xc8b100));
             c.Fill(shape::Box(23, 20, 37, 23, 1), Hex(0xc8b100));
         }},
        {"DZ", [](Canvas& c) {
             VStripes(c, {{0x006633}, {0xffffff}});
             c.Fill(Crescent(46, 32, 14, 11.5f, 4), Hex(0xd21034));
             Star(c, 54, 32, 6, 0xd21034, -kPi / 2);
         }},
        {"IQ", [](Canvas& c) {
             HStripes(c, {{0xce1126}, {0xffffff}, {0x000000}});
             for (float x : {36.0f, 48.0f, 60.0f}) Star(c, x, 32, 4.5f, 0x007a3d);
         }},
        {"AR", [](Canvas& c) {
             HStripes(c, {{0x74acdf}, {0xffffff}, {0x74acdf}});
             Sun(c, 48, 32, 5, 0xf6b40e, 16);
         }},
        {"AF", [](Canvas& c) {
             VStripes(c, {{0x000000}, {0xd32011}, {0x007a36}});
             c.Stroke(shape::Circle(48, 32, 11), 2, Hex(0xffffff));
             c.Fill(shape::Box(44, 28, 52, 36, 1), Hex(0xffffff));
         }},
        {"PL", [](Canvas& c) { HStripes(c, {{0xffffff}, {0xdc143c}}); }},
        {"CA", [](Canvas& c) {
             // Weights 1, 2, 1 give a white field from x = 24 to 72. The leaf spans 29 to 67 and
             // is mirrored about x = 48, so a point moved on one side needs its partner at 96 - x
             // moved too.
             VStripes(c, {{0xd80621}, {0xffffff, 2}, {0xd80621}});
             // Eleven-point maple leaf, traced around its outline.
             const std::vector<Vec2> leaf = {{48, 10}, {51, 16}, {55, 14}, {53, 26}, {60, 19}, {61, 22}, {67, 21}, {64, 29}, {67, 31},
                                             {57, 39}, {58, 43}, {49, 42}, {49, 52}, {47, 52}, {47, 42}, {38, 43}, {39, 39}, {29, 31},
                                             {32, 29}, {29, 21}, {35, 22}, {36, 19}, {43, 26}, {41, 14}, {45, 16}};
             c.Fill(shape::Polygon(leaf), Hex(0xd80621));
         }},
        {"MA", [](Canvas& c) {
             Plain(c, 0xc1272d);
             // Only the star's outline is stroked; its inside keeps the red of the ground.
             c.Stroke(shape::Star(48, 33, 16, 6.1f, 5), 2.5f, Hex(0x006233));
         }},
        {"UA", [](Canvas& c) { HStripes(c, {{0x0057b7}, {0xffd700}}); }},
        {"SA", [](Canvas& c) {
             Plain(c, 0x006c35);
             // The alpha of 0.85 lets some green through, so this block looks softer than the
             // solid bar below it.
             c.Fill(shape::Box(26, 20, 70, 30, 2), Color{1, 1, 1, 0.85f});
             c.Fill(shape::Capsule({28, 42}, {68, 42}, 1.5f), Hex(0xffffff));
             c.Fill(shape::Box(64, 39, 66, 45), Hex(0xffffff));
         }},
        {"PE", [](Canvas& c) { VStripes(c, {{0xd91023}, {0xffffff}, {0xd91023}}); }},
        {"GH", [](Canvas& c) {
             HStripes(c, {{0xce1126}, {0xfcd116}, {0x006b3f}});
             Star(c, 48, 33, 10, 0x000000);
         }},
        {"CI", [](Canvas& c) { VStripes(c, {{0xf77f00}, {0xffffff}, {0x009e60}}); }},
        {"YE", [](Canvas& c) { HStripes(c, {{0xce1126}, {0xffffff}, {0x000000}}); }},
        {"NL", [](Canvas& c) { HStripes(c, {{0xae1c28}, {0xffffff}, {0x21468b}}); }},
        {"BE", [](Canvas& c) { VStripes(c, {{0x000000}, {0xfdda24}, {0xef3340}}); }},
        {"AT", [](Canvas& c) { HStripes(c, {{0xc8102e}, {0xffffff}, {0xc8102e}}); }},
        {"IE", [](Canvas& c) { VStripes(c, {{0x169b62}, {0xffffff}, {0xff883e}}); }},
        {"SE", [](Canvas& c) { NordicCross(c, 0x006aa7, 0xfecc00); }},
        {"DK", [](Canvas& c) { NordicCross(c, 0xc8102e, 0xffffff); }},
        {"FI", [](Canvas& c) { NordicCross(c, 0xffffff, 0x002f6c); }},
        {"NO", [](Canvas& c) { NordicCross(c, 0xba0c2f, 0xffffff, 0x00205b, true); }},
        {"CH", [](Canvas& c) {
             Plain(c, 0xda291c);
             c.Fill(shape::Union(shape::Box(43, 14, 53, 50), shape::Box(30, 27, 66, 37)), Hex(0xffffff));
         }},
        {"CL", [](Canvas& c) {
             HStripes(c, {{0xffffff}, {0xd52b1e}});
             // The canton is as tall as the upper stripe, 64 / 2 = 32, and the star sits at its
             // centre.
             c.Fill(shape::Box(-1, -1, 32, 32), Hex(0x0039a6));
             Star(c, 16, 16, 7, 0xffffff);
         }},
        {"VE", [](Canvas& c) {
             HStripes(c, {{0xffcc00}, {0x00247d}, {0xcf142b}});
             for (int i = 0; i < 8; ++i) {
                 // The angles run from 27 to 153 degrees in steps of 18. The product 0.7f * i is a
                 // float before the division; an integer i / 7 would be 0 for every star but the
                 // last. Subtracting the sine places the arc above its centre at y = 40.
                 const float a = kPi * (0.15f + 0.7f * i / 7);
                 Star(c, 48 - 15 * std::cos(a), 40 - 15 * std::sin(a), 2.4f, 0xffffff);
             }
         }},
        {"GR", [](Canvas& c) {
             std::vector<Stripe> s;
             for (int i = 0; i < 9; ++i) s.push_back({i % 2 ? 0xffffffu : 0x0d5eafu});
             HStripes(c, s);
             // Five of the nine stripes are about 35.6 high, so a canton of 36 just covers them.
             c.Fill(shape::Box(-1, -1, 36, 36), Hex(0x0d5eaf));
             c.Fill(shape::Union(shape::Box(14, -1, 21, 36), shape::Box(-1, 14, 36, 21)), Hex(0xffffff));
         }},
        {"PT", [](Canvas& c) {
             // The colours meet at 96 * 2 / 5 = 38.4, and the disc is centred beside that line at
             // 38.
             VStripes(c, {{0x006600, 2}, {0xff0000, 3}});
             c.Fill(shape::Circle(38, 32, 12), Hex(0xffcc00));
             c.Fill(shape::Box(32, 24, 44, 40, 5), Hex(0xffffff));
             c.Fill(shape::Box(34, 26, 42, 38, 4), Hex(0xd00000));
         }},
        {"AU", [](Canvas& c) {
             Plain(c, 0x012169);
             Star(c, 24, 48, 7, 0xffffff);
             for (const Vec2 p : {Vec2{72, 12}, Vec2{84, 28}, Vec2{60, 30}, Vec2{72, 52}}) c.Fill(shape::Star(p.x, p.y, 4, 1.8f, 7), Hex(0xffffff));
             c.Fill(shape::Box(-1, -1, 48, 32), Hex(0x012169));
             // The canton repeats the GB design at half size, with the same order of layers.
             // Widths are halved as well: the diagonals use radii 3 and 1 instead of 6 and 2.
             c.Fill(shape::Union(shape::Capsule({0, 0}, {48, 32}, 3), shape::Capsule({0, 32}, {48, 0}, 3)), Hex(0xffffff));
             c.Fill(shape::Union(shape::Capsule({0, 0}, {48, 32}, 1), shape::Capsule({0, 32}, {48, 0}, 1)), Hex(0xc8102e));
             c.Fill(shape::Union(shape::Box(19, -1, 29, 32), shape::Box(-1, 11, 48, 21)), Hex(0xffffff));
             c.Fill(shape::Union(shape::Box(21, -1, 27, 32), shape::Box(-1, 13, 48, 19)), Hex(0xc8102e));
         }},
    };
    return flags;
}

// Cloth shading over the flat design: a soft wave of light and a thin frame.
void Finish(Canvas& c) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            // Maps the sine from -1..1 to 0..1. One wave is about 70 pixels long, and the small y
            // term makes the folds lean.
            const float wave = std::sin(x * 0.09f + y * 0.03f) * 0.5f + 0.5f;
            // Brightness runs from about 0.78 in a dark fold at the bottom to 1.08 in a light one
            // at the top. Values above 1 would push white out of range, hence the clamping below.
            // Alpha is left as it was.
            const float light = 0.86f + 0.22f * wave - 0.08f * (y / H);
            Color& p = c.At(x, y);
            p = {Clamp01(p.r * light), Clamp01(p.g * light), Clamp01(p.b * light), p.a};
        }
    }
    // Stroked after the shading loop, so the frame keeps an even tone instead of following the
    // folds.
    c.Stroke(shape::Box(0, 0, W, H, 0), 2, Color{0, 0, 0, 0.35f});
}

}  // namespace

void GenerateFlags(ContentWriter& out) {
    for (const Flag& flag : Flags()) {
        // A new canvas for each flag keeps one painter's pixels out of the next picture. Finish
        // must follow the painter because it works on the colours already there.
        Canvas c(static_cast<int>(W), static_cast<int>(H));
        flag.draw(c);
        Finish(c);
        out.Picture(std::string("CountryCodeIcon/") + flag.code, c);
    }
}

}  // namespace contentgen
