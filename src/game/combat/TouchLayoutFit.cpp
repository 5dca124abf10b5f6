#include "game/combat/TouchLayoutFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float kGridStep = 8.0f;

sf::UiRect At(const sf::UiRect& r, sf::Vector2 min) { return {min, min + r.Size()}; }

bool Free(const sf::UiRect& r, const std::vector<sf::UiRect>& placed) {
    return std::none_of(placed.begin(), placed.end(), [&](const sf::UiRect& p) { return TouchLayoutFit::Overlap(r, p); });
}

// Where a rectangle of that size may go on one axis: where it wanted to be, against either
// edge of the screen, and against either side of every placed rectangle.
std::vector<float> Stops(int axis, const sf::UiRect& wanted, const sf::UiRect& screen, const std::vector<sf::UiRect>& placed) {
    const float size = wanted.max[axis] - wanted.min[axis];
    std::vector<float> stops{wanted.min[axis], screen.min[axis], screen.max[axis] - size};
    for (const sf::UiRect& p : placed) {
        stops.push_back(p.max[axis]);
        stops.push_back(p.min[axis] - size);
    }
    return stops;
}

// The free place nearest to `wanted` on the screen, or nothing when the screen has none.
bool NearestFree(const sf::UiRect& wanted, const sf::UiRect& screen, const std::vector<sf::UiRect>& placed,
                 sf::UiRect& out) {
    float best = std::numeric_limits<float>::max();
    auto consider = [&](float x, float y) {
        const sf::UiRect r = At(wanted, {x, y});
        if (TouchLayoutFit::Inside(r, screen).min != r.min || !Free(r, placed)) return;
        const sf::Vector2 d = r.min - wanted.min;
        if (const float cost = d.x * d.x + d.y * d.y; cost < best) {
            best = cost;
            out = r;
        }
    };
    for (float x : Stops(0, wanted, screen, placed))
        for (float y : Stops(1, wanted, screen, placed)) consider(x, y);
    if (best < std::numeric_limits<float>::max()) return true;
    // Tight spots the edges miss: every place on a coarse grid.
    for (float x = screen.min.x; x + wanted.Width() <= screen.max.x; x += kGridStep)
        for (float y = screen.min.y; y + wanted.Height() <= screen.max.y; y += kGridStep) consider(x, y);
    return best < std::numeric_limits<float>::max();
}
}  // namespace

bool TouchLayoutFit::Overlap(const sf::UiRect& a, const sf::UiRect& b) {
    constexpr float kTouching = 0.01f;  // sharing an edge is not overlapping
    return a.min.x < b.max.x - kTouching && b.min.x < a.max.x - kTouching && a.min.y < b.max.y - kTouching &&
           b.min.y < a.max.y - kTouching;
}

sf::UiRect TouchLayoutFit::Inside(const sf::UiRect& rect, const sf::UiRect& screen) {
    sf::Vector2 by{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float size = rect.max[axis] - rect.min[axis], room = screen.max[axis] - screen.min[axis];
        if (size >= room)
            by[axis] = (screen.min[axis] + screen.max[axis]) * 0.5f - (rect.min[axis] + rect.max[axis]) * 0.5f;
        else if (rect.min[axis] < screen.min[axis])
            by[axis] = screen.min[axis] - rect.min[axis];
        else if (rect.max[axis] > screen.max[axis])
            by[axis] = screen.max[axis] - rect.max[axis];
    }
    return {rect.min + by, rect.max + by};
}

bool TouchLayoutFit::Fit(std::vector<FitBox>& boxes, const sf::UiRect& screen) {
    bool apart = true;
    std::vector<sf::UiRect> placed;
    for (FitBox& b : boxes) {
        b.rect = Inside(b.rect, screen);
        if (!b.solid) continue;
        const sf::UiRect wanted = b.rect;
        if (!Free(wanted, placed)) apart = NearestFree(wanted, screen, placed, b.rect) && apart;
        placed.push_back(b.rect);
    }
    return apart;
}
