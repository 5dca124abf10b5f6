/*
 * Produces one random stream shared by the whole process. Ranges, floats and points all draw
 * through Next, so an added or removed call shifts every value after it. Seed restarts both the
 * stream and the draw count.
 */
#include "platform/engine/Random.h"

#include <cmath>

namespace sf {
namespace {
// splitmix64-seeded xoshiro256**: fast, and the same sequence on every platform.
struct State {
    std::uint64_t s[4];
};
State g_state;
bool g_seeded = false;
std::uint64_t g_draws = 0;

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances `seed` by reference, so the four words differ and cannot all be zero, a
    // state the generator would never leave.
    for (auto& v : g_state.s) v = SplitMix(seed);
    g_seeded = true;
    g_draws = 0;
}

std::uint64_t Random::Next() {
    // Unseeded use starts from a fixed seed, so it repeats between runs as well.
    if (!g_seeded) Seed(0x5eed);
    ++g_draws;
    auto& s = g_state.s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

std::uint64_t Random::Draws() { return g_draws; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because the span of two ints can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // If the top value were 15 and the span 6, the limit would be 12: 12 to 15 are redrawn, and 0
    // to 11 give each remainder twice.
    do r = Next();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

// A float holds 24 bits exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

}  // namespace sf
