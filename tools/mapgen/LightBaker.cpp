#include "LightBaker.h"

#include <algorithm>
#include <cmath>

namespace mapgen {
namespace {
constexpr float kPi = 3.14159265f;
constexpr int kSkyRays = 24;
constexpr float kSkyReach = 4.0f;       // metres: what is further off shades a point no more
constexpr float kSkyShadeStrength = 0.85f;
constexpr float kSunReach = 150.0f;
constexpr float kSunSpread = 0.035f;    // radians: how soft a shadow's edge is
constexpr float kLift = 0.02f;          // off the surface, so a ray does not hit its own face
constexpr float kSunLeftInShade = 0.0f;

// Points of a hemisphere about +Y, spread evenly on the disc below it (so their density follows
// the cosine, as light falling on a surface does).
std::vector<Vec3> CosineHemisphere(int count) {
    std::vector<Vec3> out;
    const float golden = kPi * (3 - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        const float r = std::sqrt((i + 0.5f) / count);
        const float a = golden * i;
        out.push_back({r * std::cos(a), std::sqrt(std::max(0.0f, 1 - r * r)), r * std::sin(a)});
    }
    return out;
}

// Any two directions across `n`, so that (a, n, b) is a frame.
void Across(Vec3 n, Vec3& a, Vec3& b) {
    const Vec3 helper = std::abs(n.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    a = Normalized(Cross(helper, n));
    b = Cross(n, a);
}

}  // namespace

LightBaker::LightBaker(const std::vector<Block>& blocks, Vec3 toSun) : hemisphere_(CosineHemisphere(kSkyRays)) {
    for (const Block& b : blocks) boxes_.push_back({{b.x, b.y + b.sy / 2, b.z}, {b.sx / 2, b.sy / 2, b.sz / 2}, b.yaw});
    const Vec3 sun = Normalized(toSun);
    Vec3 a, c;
    Across(sun, a, c);
    toSun_.push_back(sun);
    for (int i = 0; i < 4; ++i) {
        const float angle = i * kPi / 2;
        toSun_.push_back(Normalized(sun + (a * std::cos(angle) + c * std::sin(angle)) * kSunSpread));
    }
}

BakedLight LightBaker::At(Vec3 point, Vec3 normal, int own) const {
    const Vec3 from = point + normal * kLift;
    return {SkyShare(from, normal, own), SunShare(from, normal, own)};
}

float LightBaker::SkyShare(Vec3 from, Vec3 normal, int own) const {
    Vec3 a, b;
    Across(normal, a, b);
    float shade = 0;
    for (const Vec3& h : hemisphere_) {
        const Vec3 d = a * h.x + normal * h.y + b * h.z;
        shade += 1 - Hit(from, d, kSkyReach, own) / kSkyReach;
    }
    return 1 - kSkyShadeStrength * shade / static_cast<float>(hemisphere_.size());
}

float LightBaker::SunShare(Vec3 from, Vec3 normal, int own) const {
    if (Dot(normal, toSun_.front()) <= 0) return 1;  // turned away: the sun does not light it anyway
    int lit = 0;
    for (const Vec3& d : toSun_) lit += Hit(from, d, kSunReach, own) >= kSunReach;
    const float share = static_cast<float>(lit) / static_cast<float>(toSun_.size());
    return kSunLeftInShade + (1 - kSunLeftInShade) * share;
}

// Slabs in each box's own frame.
float LightBaker::Hit(Vec3 from, Vec3 direction, float reach, int own) const {
    float nearest = reach;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (static_cast<int>(i) == own) continue;
        const Box& box = boxes_[i];
        const Vec3 o = Yawed(from - box.centre, -box.yaw);
        const Vec3 d = Yawed(direction, -box.yaw);
        float t0 = 0, t1 = nearest;
        const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, hs[3] = {box.half.x, box.half.y, box.half.z};
        bool miss = false;
        for (int k = 0; k < 3 && !miss; ++k) {
            if (std::abs(ds[k]) < 1e-6f) {
                miss = std::abs(os[k]) > hs[k];
                continue;
            }
            float ta = (-hs[k] - os[k]) / ds[k], tb = (hs[k] - os[k]) / ds[k];
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            miss = t0 > t1;
        }
        if (!miss) nearest = t0;
    }
    return nearest;
}

}  // namespace mapgen
