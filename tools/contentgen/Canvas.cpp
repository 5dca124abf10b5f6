/*
 * Turns shape descriptions into pixels. The shape functions return closures that give a signed
 * distance for a point, and the combinators wrap such closures into new ones; the paint functions
 * return closures that give a colour. Canvas evaluates them at pixel centres, converts distance to
 * coverage and passes the result to Blend, so later calls layer over earlier ones. FillAll is the
 * exception and overwrites pixels outright. Colours stay as floats with straight alpha until
 * ToRgba8 converts them to bytes.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace contentgen {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Eases from 0 at e0 to 1 at e1 and stays flat beyond. The two edges must differ, since their gap
// is the divisor.
float SmoothStep(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

Color Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Each channel is clamped separately, so brightening a colour with one channel near full also
// shifts its hue.
Color Shade(Color c, float f) { return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f), c.a}; }

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

namespace shape {

Sdf Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Ellipse(float cx, float cy, float rx, float ry) {
    // Scaled-circle approximation: exact on the axes, close enough for drawing.
    const float m = std::min(rx, ry);
    // Scaling by the smaller radius means growth is proportional: the 27 by 32 head grown by 2
    // becomes 29 by about 34.4. Both radii must be non-zero.
    return [=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * m; };
}

Sdf Box(float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // The core is shrunk by the radius, which the distance then adds back, so rounded corners
    // never push the box past its given bounds. The radius should not exceed half the shorter
    // side.
    const float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        // The first term measures distance outside the core, the second is the negative depth
        // inside it; at any point at least one of them is zero.
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf Capsule(Vec2 a, Vec2 b, float r) {
    return [=](float x, float y) {
        const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
        const float len2 = bx * bx + by * by;
        // When both ends coincide the guard avoids dividing by zero and the capsule becomes a
        // circle.
        const float h = len2 > 0 ? Clamp01((px * bx + py * by) / len2) : 0.0f;
        return std::hypot(px - bx * h, py - by * h) - r;
    };
}

// Takes the nearest distance to any edge and finds the sign separately. Consecutive points must
// differ, because the squared edge length is a divisor.
Sdf Polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](float x, float y) {
        float d = 1e30f;
        float sign = 1.0f;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            const float wx = x - v[i].x, wy = y - v[i].y;
            const float h = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
            const float bx = wx - ex * h, by = wy - ey * h;
            d = std::min(d, bx * bx + by * by);
            const bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
            // Flips the sign for each edge crossed by a horizontal line from the point. An odd
            // number of crossings means inside, so the winding direction does not matter.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

Sdf Star(float cx, float cy, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        // Subtracting a quarter turn puts the first tip straight up. Five points give ten
        // vertices, 36 degrees apart.
        const float a = rotation - kPi / 2 + kPi * i / points;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(std::move(v));
}

Sdf Ring(float cx, float cy, float r, float halfWidth) {
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth; };
}

Sdf Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf Subtract(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf Grow(Sdf a, float by) {
    return [a = std::move(a), by](float x, float y) { return a(x, y) - by; };
}

Sdf Rotate(Sdf a, float cx, float cy, float radians) {
    // The sample point is turned backwards, which turns the shape forwards; positive angles look
    // clockwise because y grows downwards.
    const float c = std::cos(-radians), s = std::sin(-radians);
    return [a = std::move(a), cx, cy, c, s](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        return a(cx + dx * c - dy * s, cy + dx * s + dy * c);
    };
}

}  // namespace shape

namespace paint {

Paint Solid(Color c) {
    return [c](float, float) { return c; };
}

Paint Linear(Vec2 p0, Color c0, Vec2 p1, Color c1) {
    const float dx = p1.x - p0.x, dy = p1.y - p0.y;
    // The floor keeps the division valid when both points coincide.
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) { return Mix(c0, c1, Clamp01(((x - p0.x) * dx + (y - p0.y) * dy) / len2)); };
}

Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](float x, float y) { return Mix(inner, outer, Clamp01(std::hypot(x - centre.x, y - centre.y) / radius)); };
}

}  // namespace paint

// Pixels start as transparent black through Color's defaults. The cast makes the multiplication
// happen in size_t instead of int.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = Clamp01(c.a * coverage);
    // Besides saving work, this guarantees that outA is above zero for the divisions below.
    if (sa <= 0.0f) return;
    Color& d = At(x, y);
    const float outA = sa + d.a * (1.0f - sa);
    const float keep = d.a * (1.0f - sa);
    // Weights each colour by its alpha and divides by the total. White at 0.5 over opaque black
    // gives 0.5 grey with alpha 1.
    d.r = (c.r * sa + d.r * keep) / outA;
    d.g = (c.g * sa + d.g * keep) / outA;
    d.b = (c.b * sa + d.b * keep) / outA;
    d.a = outA;
}

void Canvas::FillAll(const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) At(x, y) = paint(x + 0.5f, y + 0.5f);
}

void Canvas::Fill(const Sdf& shape, const Paint& paint, float opacity) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Makes a one pixel wide soft edge: distance 0 gives half coverage, -0.5 or less gives
            // full.
            const float coverage = Clamp01(0.5f - shape(px, py));
            if (coverage > 0.0f) Blend(x, y, paint(px, py), coverage * opacity);
        }
    }
}

void Canvas::Stroke(const Sdf& shape, float width, const Paint& paint) {
    const float half = width * 0.5f;
    // The absolute distance turns the outline into a band with half the width on either side.
    Fill([&](float x, float y) { return std::abs(shape(x, y)) - half; }, paint);
}

void Canvas::Shadow(const Sdf& shape, float dx, float dy, float blur, Color c) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float d = shape(x + 0.5f - dx, y + 0.5f - dy);
            // Full strength from blur / 2 inside the edge, fading to nothing at blur outside. It
            // also paints beneath the shape, so cast the shadow before filling.
            const float coverage = 1.0f - SmoothStep(-blur * 0.5f, blur, d);
            if (coverage > 0.0f) Blend(x, y, c, coverage);
        }
    }
}

void Canvas::InnerShade(const Sdf& shape, float width, Color c) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float d = shape(x + 0.5f, y + 0.5f);
            if (d > 0.5f) continue;
            const float inside = Clamp01(0.5f - d);
            // Strongest at the outline and gone at width pixels inside.
            const float edge = 1.0f - SmoothStep(0.0f, width, -d);
            Blend(x, y, c, inside * edge);
        }
    }
}

void Canvas::Gloss(const Sdf& shape, float top, float bottom, float strength) {
    const Color white{1, 1, 1, strength};
    Fill(shape, paint::Linear({0, top}, white, {0, bottom}, WithAlpha(white, 0)));
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (const Color& c : pixels_) {
        for (float v : {c.r, c.g, c.b, c.a}) out.push_back(static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)));
    }
    return out;
}

}  // namespace contentgen
