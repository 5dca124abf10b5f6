// The closed-form ray tests against hand-worked cases, and against Bullet's general convex test
// over rays at shapes turned and moved at random.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/engine/physics/ShapeRay.h"

namespace {

using sf::RayEnters;

// Input and expected outcome of one ray. The fraction is the share of the way from `from` to `to`
// at which the surface is met; it and the normal are compared only when `hits` is true.
struct Case {
    const char* name;
    std::shared_ptr<btCollisionShape> shape;
    btVector3 from, to;
    bool hits;
    btScalar fraction;
    btVector3 normal;
};

// Takes half extents, as btBoxShape does: Box(1, 2, 3) spans -1 to 1 in x, -2 to 2 in y and -3 to
// 3 in z.
std::shared_ptr<btCollisionShape> Box(btScalar x, btScalar y, btScalar z) {
    return std::make_shared<btBoxShape>(btVector3(x, y, z));
}

TEST(ShapeRayTest, HandWorkedCases) {
    const auto box = Box(1, 2, 3);
    auto thin = Box(1, 0.02f, 1);
    // The margin lies inside the half extents, so the top stays at y = 0.02 and a ray from y = 1
    // to -1 meets it at 0.98 / 2 = 0.49. Leaving the margin out would give 0.4925, well outside
    // the tolerance.
    thin->setMargin(0.005f);
    const auto ball = std::make_shared<btSphereShape>(btScalar(0.5));
    const auto upright = std::make_shared<btCapsuleShape>(btScalar(0.5), btScalar(2));  // caps' centres at y = +-1
    const auto lying = std::make_shared<btCapsuleShapeX>(btScalar(0.5), btScalar(2));
    const btVector3 none(0, 0, 0);
    // Fractions come from the distance to the surface over the ray's length: for "box face", 4 /
    // 10 = 0.4. "box slanted onto the top" meets y = 2 just as it leaves x = 1, so entering and
    // leaving coincide at 0.5 and still count as a hit. "sphere off centre" meets the ball at y =
    // -0.4, giving 1.6 / 4 = 0.4. A ray that starts inside a shape is expected to report nothing.
    const Case cases[] = {
        {"box face", box, {-5, 0, 0}, {5, 0, 0}, true, 0.4f, {-1, 0, 0}},
        {"box far face", box, {0, 0, 10}, {0, 0, -10}, true, 0.35f, {0, 0, 1}},
        {"box slanted onto the top", box, {0, 6, 0}, {2, -2, 0}, true, 0.5f, {0, 1, 0}},
        {"box passed beside", box, {-5, 2.5f, 0}, {5, 2.5f, 0}, false, 0, none},
        {"box stops short", box, {-5, 0, 0}, {-2, 0, 0}, false, 0, none},
        {"box from inside", box, {0, 0, 0}, {5, 0, 0}, false, 0, none},
        {"box heading away", box, {5, 0, 0}, {10, 0, 0}, false, 0, none},
        {"thin box keeps its full size", thin, {0, 1, 0}, {0, -1, 0}, true, 0.49f, {0, 1, 0}},
        {"sphere", ball, {0, 0, -2}, {0, 0, 2}, true, 0.375f, {0, 0, -1}},
        {"sphere off centre", ball, {0.3f, -2, 0}, {0.3f, 2, 0}, true, 0.4f, {0.6f, -0.8f, 0}},
        {"sphere missed", ball, {0.6f, -2, 0}, {0.6f, 2, 0}, false, 0, none},
        {"sphere from inside", ball, {0, 0, 0.2f}, {0, 0, 2}, false, 0, none},
        {"capsule side", upright, {-2, 0.5f, 0}, {2, 0.5f, 0}, true, 0.375f, {-1, 0, 0}},
        {"capsule top cap", upright, {0, 4, 0}, {0, 0, 0}, true, 0.625f, {0, 1, 0}},
        {"capsule cap beyond the side", upright, {-2, 1.3f, 0}, {2, 1.3f, 0}, true, 0.5f - 0.4f / 4, {-0.8f, 0.6f, 0}},
        {"capsule passed over", upright, {-2, 1.6f, 0}, {2, 1.6f, 0}, false, 0, none},
        {"capsule from inside a cap", upright, {0, 1.2f, 0}, {0, 4, 0}, false, 0, none},
        {"capsule lying along x", lying, {4, 0, 0}, {0, 0, 0}, true, 0.625f, {1, 0, 0}},
        {"capsule lying, from the side", lying, {0.5f, 0, 2}, {0.5f, 0, -2}, true, 0.375f, {0, 0, 1}},
    };
    btTransform placed;
    placed.setIdentity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = RayEnters(*c.shape, placed, c.from, c.to);
        // Has to be an ASSERT: the checks below dereference the hit.
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit->fraction, c.fraction, 1e-5f);
        // The distance between the two vectors catches a wrong length as well as a wrong
        // direction.
        EXPECT_NEAR(hit->normal.distance(c.normal), 0, 1e-4f);
    }
    // Placed elsewhere and turned: the box's x face now faces z.
    placed.setOrigin(btVector3(10, 0, 0));
    // Along z the box now reaches 1 instead of 3, so the ray enters at 4 / 10 = 0.4; with the turn
    // ignored it would be 0.2. The expected normal is in world space.
    placed.setRotation(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    const auto hit = RayEnters(*box, placed, {10, 0, -5}, {10, 0, 5});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->fraction, 0.4f, 1e-5f);
    EXPECT_NEAR(hit->normal.distance(btVector3(0, 0, -1)), 0, 1e-4f);
}

// Bullet's exact convex test stops within a millimetre of the surface; the closed form lands on it.
// Bullet rounds a box's edges by its margin; the closed form keeps them sharp.
std::optional<sf::ShapeRayHit> BulletRay(btCollisionShape& shape, const btTransform& place, const btVector3& from,
                                         const btVector3& to) {
    btCollisionObject object;
    object.setCollisionShape(&shape);
    object.setWorldTransform(place);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // Without this flag Bullet casts convex shapes with its subsimplex method instead of GJK.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btTransform a, b;
    a.setIdentity();
    a.setOrigin(from);
    b.setIdentity();
    b.setOrigin(to);
    btCollisionWorld::rayTestSingle(a, b, &object, &shape, place, result);
    if (!result.hasHit()) return std::nullopt;
    return sf::ShapeRayHit{result.m_closestHitFraction, result.m_hitNormalWorld};
}

// Tells whether a surface point, given in the box's own space, lies in the margin band of at least
// two faces, where Bullet's rounding shows. With half extents of 1 and a margin of 0.04 the band
// starts at 0.959: (-1, 0.97, 0) counts two faces and is near an edge, (-1, 0.5, 0) counts one and
// is not.
bool NearBoxEdge(const btConvexShape& shape, const btVector3& local) {
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    int nearFaces = 0;
    for (int i = 0; i < 3; ++i) nearFaces += std::abs(local[i]) > half[i] - shape.getMargin() - 1e-3f;
    return nearFaces > 1;
}

TEST(ShapeRayTest, AgreesWithBulletsConvexTestOnTurnedShapes) {
    // The fixed seed repeats the same shapes and rays, so a round number in a failure trace can be
    // replayed.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1, 1), size(0.05f, 1.5f);
    int compared = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<btConvexShape> shape;
        btVector3 core;  // a point well inside the shape, in its own space
        switch (round % 5) {
            case 0: {
                const btVector3 half(size(random), size(random), size(random));
                shape = std::make_unique<btBoxShape>(half);
                core = btVector3(unit(random), unit(random), unit(random)) * half * 0.8f;
                break;
            }
            case 1: {
                const float r = size(random);
                shape = std::make_unique<btSphereShape>(r);
                // Even with all three components at their limit the point is about 0.87 r from the
                // centre, still inside.
                core = btVector3(unit(random), unit(random), unit(random)) * r * 0.5f;
                break;
            }
            default: {
                const float r = size(random) * 0.5f, height = size(random) * 2;
                // Remainders 2, 3 and 4 become axes 0, 1 and 2, that is x, y and z.
                const int axis = round % 5 - 2;
                if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(r, height);
                else if (axis == 1) shape = std::make_unique<btCapsuleShape>(r, height);
                else shape = std::make_unique<btCapsuleShapeZ>(r, height);
                core = btVector3(0, 0, 0);
                // Bullet's capsule height runs between the cap centres, so the point stays on that
                // segment, a full radius below the surface.
                core[axis] = unit(random) * height * 0.5f;
                break;
            }
        }
        // Adding 2 keeps the axis's z at 1 or more, so there is never a zero vector to normalize.
        btTransform place(btQuaternion(btVector3(unit(random), unit(random), unit(random) + 2).normalized(),
                                       unit(random) * SIMD_PI),
                          btVector3(unit(random), unit(random), unit(random)) * 20);
        const btVector3 target = place * core;
        // The largest box is about 5.2 across its diagonal, so a start 8 away from an inner point
        // is outside every shape.
        const btVector3 from = target + btVector3(unit(random), unit(random), unit(random)).normalized() * 8;
        // The ray is 24 long and ends 16 past the target, so its end is outside too and the
        // reversed ray below is also valid.
        const btVector3 to = from + (target - from) * 3;  // through the shape and out
        const auto mine = RayEnters(*shape, place, from, to);
        const auto theirs = BulletRay(*shape, place, from, to);
        ASSERT_TRUE(mine && theirs);
        if (NearBoxEdge(*shape, place.invXform(from + (to - from) * mine->fraction))) continue;
        ++compared;
        const btScalar length = (to - from).length();
        // Compares distances rather than fractions, so the tolerance is in world units and leaves
        // room for Bullet stopping short.
        EXPECT_NEAR(mine->fraction * length, theirs->fraction * length, 2e-3f);
        EXPECT_GT(mine->normal.dot(theirs->normal), 0.95f);
        // The same ray turned back from beyond the shape's far side misses nothing either.
        EXPECT_TRUE(RayEnters(*shape, place, to, from));
    }
    // Only the 60 box rounds can be skipped, so this fails once 30 or more of them fall near an
    // edge and too few boxes are really compared.
    EXPECT_GT(compared, 270);
}

}  // namespace
