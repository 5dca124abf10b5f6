/*
 * A box kept as centre and half size, with overlap tests in which touching faces count as a hit.
 */
#pragma once
// An axis-aligned box in world space.
#include "platform/engine/Math.h"

namespace sf {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    // Expects min to be no greater than max on each axis; (0, 0, 0) and (2, 4, 6) give both centre
    // and extents (1, 2, 3).
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(const Vector3& p) const {
        const Vector3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool Intersects(const Bounds& o) const {
        const Vector3 d = glm::abs(o.center - center);
        // Half sizes 1 and 2 still meet with the centres 3 apart.
        const Vector3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    Vector3 ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }
};

}  // namespace sf
