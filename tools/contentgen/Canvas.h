// A small RGBA drawing kit for the generated pictures. Shapes are signed distance functions in
// pixel units (negative inside), which gives anti-aliased edges, outlines and soft shadows from
// one description of each shape.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace contentgen {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

Color Hex(uint32_t rgb, float alpha = 1.0f);
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor);  // multiplies the colour channels, keeps alpha
Color WithAlpha(Color c, float alpha);

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
};

using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Color(float x, float y)>;

namespace shape {
Sdf Circle(float cx, float cy, float r);
Sdf Ellipse(float cx, float cy, float rx, float ry);
Sdf Box(float x0, float y0, float x1, float y1, float radius = 0);
Sdf Capsule(Vec2 a, Vec2 b, float r);
Sdf Polygon(std::vector<Vec2> points);
Sdf Star(float cx, float cy, float outer, float inner, int points, float rotation = 0);
Sdf Ring(float cx, float cy, float r, float halfWidth);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Grow(Sdf a, float by);
Sdf Rotate(Sdf a, float cx, float cy, float radians);
}  // namespace shape

namespace paint {
Paint Solid(Color c);
Paint Linear(Vec2 p0, Color c0, Vec2 p1, Color c1);
Paint Radial(Vec2 centre, float radius, Color inner, Color outer);
}  // namespace paint

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Color& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Source-over blend of one pixel with the given coverage (0..1).
    void Blend(int x, int y, Color c, float coverage);
    void FillAll(const Paint& paint);
    void Fill(const Sdf& shape, const Paint& paint, float opacity = 1.0f);
    void Fill(const Sdf& shape, Color c) { Fill(shape, paint::Solid(c)); }
    void Stroke(const Sdf& shape, float width, const Paint& paint);
    void Stroke(const Sdf& shape, float width, Color c) { Stroke(shape, width, paint::Solid(c)); }
    // A blurred copy of the shape behind what follows: drop shadows and glows.
    void Shadow(const Sdf& shape, float dx, float dy, float blur, Color c);
    // Darkens the inside of a shape towards its edge (rounded, bevelled look).
    void InnerShade(const Sdf& shape, float width, Color c);
    // Light from above: a translucent white sheen over the top part of a shape.
    void Gloss(const Sdf& shape, float top, float bottom, float strength);

    std::vector<uint8_t> ToRgba8() const;

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

float Clamp01(float v);
float SmoothStep(float e0, float e1, float x);

}  // namespace contentgen
