#pragma once
// The little vector arithmetic the map generator's light needs.
#include <cmath>

namespace mapgen {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Vec3 Normalized(Vec3 a) {
    const float l = std::sqrt(Dot(a, a));
    return l > 0 ? a * (1 / l) : a;
}

// Turned about +Y by `degrees`, as the engine turns an object by its yaw.
inline Vec3 Yawed(Vec3 v, float degrees) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Where an object with this pitch (down positive) and yaw looks: its +Z, as the engine turns it.
inline Vec3 Forward(float pitch, float yaw) {
    const float p = pitch * 3.14159265f / 180, y = yaw * 3.14159265f / 180;
    return {std::cos(p) * std::sin(y), -std::sin(p), std::cos(p) * std::cos(y)};
}

}  // namespace mapgen
