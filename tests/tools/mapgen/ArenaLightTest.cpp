// The arena's baked light and the meshes that carry it: shadows fall away from the sun, corners
// and the ground under cover see less sky, and every face of a block faces outwards.
#include <gtest/gtest.h>

#include <cmath>

#include "BlockMesh.h"
#include "LightBaker.h"

namespace mapgen {
namespace {

const Vec3 kSunOverhead{0, 1, 0};
const Vec3 kUp{0, 1, 0};

// A flat ground and one box of 2 x 2 x 2 standing on it at the origin.
std::vector<Block> GroundAndBox() {
    return {{Kind::Ground, 0, -1, 0, 40, 1, 40, 0, false}, {Kind::Building, 0, 0, 0, 2, 2, 2, 0, false}};
}

TEST(ArenaLight, TheSunCastsTheBlocksShadowAwayFromItself) {
    // The sun low in the west (towards -x): the shadow reaches east of the box.
    const LightBaker light(GroundAndBox(), Normalized({-1, 0.5f, 0}));
    EXPECT_EQ(light.At({2.5f, 0, 0}, kUp).sun, 0.0f) << "east of the box, in its shadow";
    EXPECT_EQ(light.At({-2.5f, 0, 0}, kUp).sun, 1.0f) << "west of the box, towards the sun";
    EXPECT_EQ(light.At({0, 0, 6}, kUp).sun, 1.0f) << "off to the side";
    EXPECT_EQ(light.At({0, 1, 1}, {0, 0, 1}).sun, 1.0f) << "a face turned from the sun is lit by it not at all anyway";
}

TEST(ArenaLight, CornersAndTheFootOfAWallSeeLessSky) {
    const LightBaker light(GroundAndBox(), kSunOverhead);
    const float open = light.At({10, 0, 10}, kUp).sky;
    const float besideWall = light.At({1.1f, 0, 0}, kUp).sky;
    const float wallFoot = light.At({1, 0.05f, 0}, {1, 0, 0}).sky;
    const float wallTop = light.At({1, 1.95f, 0}, {1, 0, 0}).sky;
    EXPECT_FLOAT_EQ(open, 1.0f);
    EXPECT_LT(besideWall, open - 0.1f);
    EXPECT_LT(wallFoot, wallTop - 0.1f);
    EXPECT_GT(wallFoot, 0.2f) << "half the sky is still there";
}

TEST(ArenaLight, BlockFacesFaceOutwardsAndTheGroundShowsOnlyItsTop) {
    const LightBaker light({}, kSunOverhead);
    const Block crate{Kind::Crate, 3, 0, 2, 1.2f, 1.2f, 1.2f, 90, true};
    const Block ground{Kind::Ground, 0, -1, 0, 10 + 2 * kGroundBeyondWalls, 1, 10 + 2 * kGroundBeyondWalls, 0, false};
    const Block drum{Kind::Barrel, -2, 0, 1, 0.6f, 0.9f, 0.6f, 0, true};
    for (const Block& b : {crate, ground, drum}) {
        SCOPED_TRACE(static_cast<int>(b.kind));
        const BlockMesh mesh = b.kind == Kind::Barrel ? DrumOf(b, -1, light, 1) : MeshOf(b, light, 1);
        ASSERT_EQ(mesh.light.size() / 2, mesh.vertices.size() / 3);
        ASSERT_FALSE(mesh.indices.empty());
        auto at = [&](std::uint32_t i) { return Vec3{mesh.vertices[3 * i], mesh.vertices[3 * i + 1], mesh.vertices[3 * i + 2]}; };
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const Vec3 a = at(mesh.indices[t]), bb = at(mesh.indices[t + 1]), c = at(mesh.indices[t + 2]);
            const Vec3 centre = (a + bb + c) * (1.0f / 3);
            // The unit cube's faces: the outward normal points the way of the centre off the middle.
            EXPECT_GT(Dot(Cross(bb - a, c - a), centre), 0.0f) << "triangle " << t / 3 << " is wound inwards";
            EXPECT_GT(centre.y, -0.5f) << "no bottom face";
            if (b.kind == Kind::Ground) {
                EXPECT_FLOAT_EQ(centre.y, 0.5f) << "the ground shows its top only";
            }
        }
    }
    // Three metres or less between the light's vertices: the ground's 10 m top within the walls is
    // a 4 x 4 grid before cells in even light are joined.
    EXPECT_EQ(MeshOf(ground, light, 1, -1).vertices.size() / 3, 5u * 5u);
}

// A drum's light is read on the drum, not inside the box it stands in (its collider): in the open
// every vertex has the sun and most of the sky, wear aside; in a block's shadow none has the sun.
TEST(ArenaLight, ADrumIsLitOnItselfAndShadedByWhatStandsBetweenItAndTheSun) {
    const Vec3 lowWest = Normalized({-1, 0.5f, 0});
    std::vector<Block> blocks = GroundAndBox();
    const Block drum{Kind::Barrel, 2, 0, 0, 0.6f, 0.9f, 0.6f, 0, true};  // east of the box, in its shadow
    blocks.push_back(drum);
    const LightBaker shaded(blocks, lowWest);
    const BlockMesh inShadow = DrumOf(drum, 2, shaded, 1);
    blocks.erase(blocks.begin() + 1);  // the box taken away
    const LightBaker open(blocks, lowWest);
    const BlockMesh inSun = DrumOf(drum, 1, open, 1);
    ASSERT_EQ(inSun.light.size() / 2, inSun.vertices.size() / 3);
    for (size_t v = 0; v < inSun.vertices.size() / 3; ++v) {
        const float x = inSun.vertices[3 * v], y = inSun.vertices[3 * v + 1], z = inSun.vertices[3 * v + 2];
        const bool facesSun = x < -0.05f || (x == 0 && z == 0 && y > 0.49f);  // the western sides, the top's middle
        EXPECT_GT(inSun.light[2 * v + 1], 0.6f) << "vertex " << v << " shades itself";
        EXPECT_GT(inSun.light[2 * v], 0.35f) << "vertex " << v << " sees no sky";
        if (facesSun) {
            EXPECT_LT(inShadow.light[2 * v + 1], 0.05f) << "vertex " << v << " has the sun through the box";
        }
    }
}

}  // namespace
}  // namespace mapgen
