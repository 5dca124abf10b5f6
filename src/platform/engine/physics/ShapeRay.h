#pragma once
// Closed-form ray tests for the shapes our colliders make: boxes, spheres and capsules. Bullet's
// general test runs GJK on every convex shape a ray's box meets, which made rays the costliest
// query of a fight; these give the exact surface point for a handful of instructions.
#include <optional>

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace sf {

struct ShapeRayHit {
    btScalar fraction;  // along from..to, 0..1
    btVector3 normal;   // world space, unit, facing the ray's side of the surface
};

// Whether RayEnters knows the shape.
bool HasClosedFormRay(const btCollisionShape& shape);

// Where the segment from..to (world space) first enters the shape placed at `place`. A segment
// that starts inside the shape does not hit it.
std::optional<ShapeRayHit> RayEnters(const btCollisionShape& shape, const btTransform& place, const btVector3& from,
                                     const btVector3& to);

}  // namespace sf
