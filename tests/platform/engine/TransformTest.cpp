/*
 * Checks how a transform's world position, facing and scale follow from its parent, and how
 * reparenting, sibling order and path lookup act on a hierarchy. The fixture tests build their
 * objects and query them at once, without stepping a frame; the math test needs no engine. Vectors
 * are compared by ExpectNear, axis by axis within 1e-4, as the rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

using namespace sf;

class Transforms : public sftest::EngineTest {};

static void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(Transforms, WorldValuesComposeThroughTheHierarchyAndReparentingKeepsThem) {
    GameObject* parent = CreateObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = CreateObject("child", &parent->transform());
    // The parent's scale makes this offset 2 long, its yaw turns it onto +X and its position adds
    // 10, hence x = 12.
    child->transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child->transform().Position(), {12, 0, 0});  // forward of a 90-degree yaw is +X
    ExpectNear(child->transform().Forward(), {1, 0, 0});

    // With true the world values stay and the local ones are recomputed, so going back under the
    // parent must restore the local offset of 1.
    child->transform().SetParent(nullptr, true);
    ExpectNear(child->transform().Position(), {12, 0, 0});
    ExpectNear(child->transform().LossyScale(), {2, 2, 2});
    child->transform().SetParent(&parent->transform(), true);
    ExpectNear(child->transform().LocalPosition(), {0, 0, 1});
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndPathsResolve) {
    GameObject* root = CreateObject("root");
    GameObject* a = CreateObject("A", &root->transform());
    GameObject* b = CreateObject("B", &root->transform());
    CreateObject("Name", &b->transform());
    EXPECT_EQ(root->transform().GetChild(0), &a->transform());
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_NE(root->transform().Find("B/Name"), nullptr);
    EXPECT_EQ(root->transform().Find("A/Name"), nullptr);
    // A parent cannot become its own descendant's child.
    root->transform().SetParent(&b->transform());
    EXPECT_EQ(root->transform().Parent(), nullptr);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    for (const Vector3 e : {Vector3(10, 20, 30), Vector3(350, 90.5f, 0), Vector3(0, 270, 45)}) {
        const Vector3 back = EulerAngles(Euler(e));
        const Quaternion a = Euler(e), b = Euler(back);
        // Different angles can describe one rotation, and q and -q turn alike, so the quaternions
        // are compared by the size of their dot product.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(LookRotation({1, 0, 0}) * vec::Forward, {1, 0, 0});
}
