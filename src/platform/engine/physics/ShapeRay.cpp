/*
 * Finds where a segment first enters a box, sphere or capsule by solving for the entry point
 * directly. RayEnters moves the segment into the shape's own frame, hands it to the test for that
 * shape type, and turns the resulting normal back to world space. The tests share one convention:
 * t is the fraction of the way from start to end, infinity means a miss, and a start inside or on
 * the surface is a miss.
 */
#include "platform/engine/physics/ShapeRay.h"

#include <cmath>
#include <limits>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace sf {
namespace {

constexpr btScalar kNone = std::numeric_limits<btScalar>::infinity();

struct LocalHit {
    btScalar t = kNone;
    btVector3 normal{0, 0, 0};
};

// Slabs: the segment p + t d, t in 0..1, against the box of half extents h about the origin.
LocalHit BoxEntry(const btVector3& p, const btVector3& d, const btVector3& h) {
    if (std::abs(p.x()) <= h.x() && std::abs(p.y()) <= h.y() && std::abs(p.z()) <= h.z()) return {};
    btScalar enter = 0, leave = 1;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would give infinity or NaN, so the start alone
        // decides whether the segment lies between them.
        if (d[i] == 0) {
            if (std::abs(p[i]) > h[i]) return {};
            continue;
        }
        btScalar a = (-h[i] - p[i]) / d[i], b = (h[i] - p[i]) / d[i];
        if (a > b) std::swap(a, b);
        // The box is entered at the last slab entry. With h = (1,1,1), p = (-3,0,0), d = (4,0,0),
        // x gives a = 0.5 and b = 1, so t is 0.5 and the normal is -x.
        if (a > enter) {
            enter = a;
            enterAxis = i;
        }
        leave = std::min(leave, b);
        if (enter > leave) return {};
    }
    if (enterAxis < 0) return {};  // outside, yet no face crossed within the segment
    LocalHit hit{enter, btVector3(0, 0, 0)};
    hit.normal[enterAxis] = d[enterAxis] > 0 ? -1 : 1;
    return hit;
}

// The segment against the sphere of radius r about c; a start inside answers nothing.
LocalHit SphereEntry(const btVector3& p, const btVector3& d, const btVector3& c, btScalar r) {
    const btVector3 o = p - c;
    const btScalar a = d.dot(d), b = o.dot(d), k = o.dot(o) - r * r;
    // Past this line b < 0, so d is not zero and the division by a is sound; with k > 0 as well,
    // the smaller root is positive.
    if (k <= 0 || b >= 0) return {};  // inside, or heading away
    const btScalar disc = b * b - a * k;
    if (disc < 0) return {};
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t > 1) return {};
    return {t, (o + d * t) / r};
}

// A capsule is the union of its side and its two end spheres; from outside, the segment enters
// it where it first enters any of them.
LocalHit CapsuleEntry(const btVector3& p, const btVector3& d, int axis, btScalar half, btScalar r) {
    btVector3 onAxis(0, 0, 0);
    onAxis[axis] = btClamped(p[axis], -half, half);
    if ((p - onAxis).length2() <= r * r) return {};
    LocalHit best;
    btVector3 pSide = p, dSide = d;
    pSide[axis] = 0;
    dSide[axis] = 0;
    const btScalar a = dSide.dot(dSide), b = pSide.dot(dSide), k = pSide.dot(pSide) - r * r;
    // Seen along the axis the side is a circle. A start within it (k <= 0) can only come in
    // through an end sphere.
    if (a > 0 && b < 0 && k > 0) {
        const btScalar disc = b * b - a * k;
        if (disc >= 0) {
            const btScalar t = (-b - std::sqrt(disc)) / a;
            if (t <= 1 && std::abs(p[axis] + d[axis] * t) <= half) best = {t, (pSide + dSide * t) / r};
        }
    }
    for (btScalar end : {-half, half}) {
        btVector3 c(0, 0, 0);
        c[axis] = end;
        if (LocalHit cap = SphereEntry(p, d, c, r); cap.t < best.t) best = cap;
    }
    return best;
}

}  // namespace

// Keep these types in step with the switch in RayEnters, whose empty answer for another type looks
// just like a miss.
bool HasClosedFormRay(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
        case SPHERE_SHAPE_PROXYTYPE:
        case CAPSULE_SHAPE_PROXYTYPE: return true;
        default: return false;
    }
}

std::optional<ShapeRayHit> RayEnters(const btCollisionShape& shape, const btTransform& place, const btVector3& from,
                                     const btVector3& to) {
    const btVector3 p = place.invXform(from);
    const btVector3 d = place.invXform(to) - p;
    LocalHit hit;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = BoxEntry(p, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = SphereEntry(p, d, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            hit = CapsuleEntry(p, d, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius());
            break;
        }
        default: return std::nullopt;
    }
    // Written as a negation so that a NaN is dropped along with the infinity of a miss.
    if (!(hit.t <= 1)) return std::nullopt;
    return ShapeRayHit{hit.t, (place.getBasis() * hit.normal).normalized()};
}

}  // namespace sf
