#pragma once
// An axis-aligned rectangle in canvas or local interface coordinates (y up).
#include "platform/engine/Math.h"

namespace sf {

struct UiRect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    static UiRect FromPositionSize(Vector2 position, Vector2 size) { return {position, position + size}; }
    Vector2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    // Lower and left edges belong to the rectangle, upper and right edges do not, so two
    // rectangles that share an edge never both claim a point on it.
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    UiRect Intersect(const UiRect& o) const {
        UiRect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
};

}  // namespace sf
