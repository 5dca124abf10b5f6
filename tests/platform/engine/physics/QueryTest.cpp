// Ray, sphere and line casts and sphere overlaps: what they hit, in which order, and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"
#include "support/FreedPlaces.h"

namespace {

using sf::LayerMask;
using sf::Physics;
using sf::Vector3;

constexpr int kEnemyLayer = 25;
// The bullets' walk-through mask: everything but ignore-raycast, water, ignore-bullets,
// pick-up, trigger and debris.
constexpr int kWalkThru = ~(LayerMask::Bit(2) | LayerMask::Bit(4) | LayerMask::Bit(24) | LayerMask::Bit(26) |
                            LayerMask::Bit(27) | LayerMask::Bit(29));

class QueryTest : public sftest::EngineTest {};

TEST_F(QueryTest, RayThroughEnemyCapsuleAndBoneReportsBothInDistanceOrder) {
    // The bone sits behind the capsule as seen from the shooter; created first so that
    // broadphase order differs from distance order.
    sf::BoxCollider* bone = sftest::MakeBox("Bone", {0, 1, 5}, {0.4f, 0.4f, 0.4f}, 10);
    sf::CapsuleCollider* capsule = sftest::MakeCapsule("Soldier", {0, 1, 2}, 0.3f, 1.8f, kEnemyLayer);
    capsule->gameObject()->SetTag("Enemy");

    const auto hits = Physics::RaycastAll({0, 1, -3}, {0, 0, 1}, 50.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, capsule);
    EXPECT_TRUE(hits[0].transform()->gameObject()->CompareTag("Enemy"));
    EXPECT_NEAR(hits[0].distance, 4.7f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 1.7f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hits[1].collider, bone);
    EXPECT_NEAR(hits[1].distance, 7.8f, 1e-3f);
    EXPECT_NEAR(hits[1].point.z, 4.8f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.z, -1.0f, 1e-3f);

    sf::RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast({0, 1, -3}, {0, 0, 1}, nearest));
    EXPECT_EQ(nearest.collider, capsule);
    // Enemies only: the bone on another layer is the only thing a mask without 25 sees.
    ASSERT_TRUE(Physics::Raycast({0, 1, -3}, {0, 0, 1}, nearest, 50.0f, ~LayerMask::Bit(kEnemyLayer)));
    EXPECT_EQ(nearest.collider, bone);
}

// One collider per layer, in a row along +z; each query reports which of them it saw.
TEST_F(QueryTest, LayerMasksHoldForEveryKindOfQuery) {
    const std::vector<int> layers = {0, 2, 4, 24, 25, 26, 27, 29};
    std::vector<sf::Collider*> colliders;
    for (size_t i = 0; i < layers.size(); ++i)
        colliders.push_back(sftest::MakeBox("L" + std::to_string(layers[i]), {0, 0, 2.0f + 2.0f * i}, {1, 1, 1}, layers[i]));

    auto layersOf = [&](const std::vector<sf::Collider*>& found) {
        std::vector<int> out;
        for (auto* c : found) out.push_back(c->Layer());
        std::sort(out.begin(), out.end());
        return out;
    };
    struct Case {
        const char* name;
        std::function<std::vector<int>(int)> run;
    };
    const Vector3 origin{0, 0, 0}, forward{0, 0, 1};
    const std::vector<Case> queries = {
        {"RaycastAll", [&](int mask) {
             std::vector<sf::Collider*> found;
             for (auto& h : Physics::RaycastAll(origin, forward, 100.0f, mask)) found.push_back(h.collider);
             return layersOf(found);
         }},
        {"Raycast", [&](int mask) {
             sf::RaycastHit h;
             return Physics::Raycast(origin, forward, h, 100.0f, mask) ? std::vector<int>{h.collider->Layer()}
                                                                      : std::vector<int>{};
         }},
        {"SphereCast", [&](int mask) {
             sf::RaycastHit h;
             return Physics::SphereCast(origin, 0.2f, forward, h, 100.0f, mask) ? std::vector<int>{h.collider->Layer()}
                                                                               : std::vector<int>{};
         }},
        {"Linecast", [&](int mask) {
             sf::RaycastHit h;
             return Physics::Linecast(origin, {0, 0, 100}, h, mask) ? std::vector<int>{h.collider->Layer()}
                                                                   : std::vector<int>{};
         }},
        {"OverlapSphere", [&](int mask) { return layersOf(Physics::OverlapSphere({0, 0, 9}, 100.0f, mask)); }},
    };
    struct MaskCase {
        int mask;
        std::vector<int> all;  // layers every collecting query sees
        int nearest;           // first layer along the ray, -1 for none
    };
    const std::vector<MaskCase> masks = {
        {sf::kAllLayers, {0, 2, 4, 24, 25, 26, 27, 29}, 0},
        {kWalkThru, {0, 25}, 0},
        {kWalkThru & ~LayerMask::Bit(0), {25}, 25},
        {LayerMask::Bit(kEnemyLayer), {25}, 25},
        {sf::kDefaultRaycastLayers & ~LayerMask::Bit(0), {4, 24, 25, 26, 27, 29}, 4},
        {0, {}, -1},
    };
    for (const auto& m : masks)
        for (const auto& q : queries) {
            const std::vector<int> got = q.run(m.mask);
            const bool collects = std::string(q.name) == "RaycastAll" || std::string(q.name) == "OverlapSphere";
            const std::vector<int> want = collects ? m.all : (m.nearest < 0 ? std::vector<int>{} : std::vector<int>{m.nearest});
            EXPECT_EQ(got, want) << q.name << " with mask " << std::hex << m.mask;
        }
}

TEST_F(QueryTest, TriggersAreSkippedWhenAskedOrByTheGlobalSwitch) {
    sf::BoxCollider* zone = sftest::MakeBox("Zone", {0, 0, 3}, {1, 1, 1});
    zone->isTrigger = true;
    sf::BoxCollider* wall = sftest::MakeBox("Wall", {0, 0, 6}, {1, 1, 1});
    sf::RaycastHit h;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, zone);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h, 100.0f, sf::kAllLayers, sf::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(h.collider, wall);
    Physics::queriesHitTriggers = false;
    const bool hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, h);
    const auto overlapping = Physics::OverlapSphere({0, 0, 3}, 0.8f);
    Physics::queriesHitTriggers = true;
    ASSERT_TRUE(hit);
    EXPECT_EQ(h.collider, wall);
    EXPECT_TRUE(overlapping.empty());
}

TEST_F(QueryTest, KinematicColliderIsHitWhereItsTransformIsNow) {
    sf::BoxCollider* bone = sftest::MakeBox("Bone", {0, 0, 5}, {0.5f, 0.5f, 0.5f});
    auto* body = bone->gameObject()->AddComponent<sf::Rigidbody>();
    body->SetIsKinematic(true);
    Frames(1);
    sf::RaycastHit h;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));
    EXPECT_NEAR(h.point.z, 4.75f, 1e-3f);

    // Moved by its transform (as animation moves bones): the very next query sees it there,
    // before any physics step.
    bone->transform()->SetPosition({3, 0, 8});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, bone);
    EXPECT_NEAR(h.point.z, 7.75f, 1e-3f);
    EXPECT_EQ(h.rigidbody, body);

    // A bone collider on a child of the body moves with its parent.
    sf::GameObject* child = sf::CreateObject("Hand", bone->transform());
    child->transform().SetLocalPosition({0, 2, 0});
    auto* hand = child->AddComponent<sf::SphereCollider>();
    hand->radius = 0.25f;
    bone->transform()->SetPosition({-3, 0, 8});
    ASSERT_TRUE(Physics::Raycast({-3, 2, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, hand);
    EXPECT_EQ(h.rigidbody, body);
    EXPECT_NEAR(h.point.z, 7.75f, 1e-3f);
}

// A bone's place in its body follows from its centre alone, so the sync looks at it only when the
// centre differs from the one the body holds; a rebuild in between (here from a new mass, the bone
// itself unread) takes the centre of that moment, and a centre set back afterwards must still
// count as new, whether the bone moves at once or the next frame reads it.
TEST_F(QueryTest, ABoneCentreSetBackAfterARebuildTakesEffect) {
    for (const bool movedAtOnce : {true, false}) {
        SCOPED_TRACE(movedAtOnce ? "moved at once" : "read the next frame");
        sf::Engine::Reset();
        sf::BoxCollider* bone = sftest::MakeBox("Bone", {0, 0, 5}, {0.5f, 0.5f, 0.5f});
        auto* body = bone->gameObject()->AddComponent<sf::Rigidbody>();
        body->SetIsKinematic(true);
        Frames(1);
        sf::RaycastHit h;

        bone->center = {0, 0, 2};
        body->SetMass(2.0f);
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));
        EXPECT_NEAR(h.point.z, 6.75f, 1e-3f);

        bone->center = {0, 0, 0};
        if (movedAtOnce)
            bone->transform()->SetPosition({0, 0, 5.5f});
        else
            Frames(1);
        const float front = movedAtOnce ? 5.25f : 4.75f;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));
        EXPECT_NEAR(h.point.z, front, 1e-3f);
    }
}

// Many soldiers move and look between frames: a query after a move updates what moved (and what
// hangs under it), not every collider in the scene.
TEST_F(QueryTest, QueryAfterAMoveReadsOnlyWhatMovedAndSeesItThere) {
    constexpr int kStill = 20;
    for (int i = 0; i < kStill; ++i) sftest::MakeBox("Still" + std::to_string(i), {20.0f + 2 * i, 0, 5}, {1, 1, 1});
    sf::BoxCollider* bone = sftest::MakeBox("Bone", {0, 0, 5}, {0.5f, 0.5f, 0.5f});
    bone->gameObject()->AddComponent<sf::Rigidbody>()->SetIsKinematic(true);
    sf::GameObject* hand = sf::CreateObject("Hand", bone->transform());
    hand->transform().SetLocalPosition({0, 2, 0});
    hand->AddComponent<sf::SphereCollider>()->radius = 0.25f;
    sf::GameObject* cart = sf::CreateObject("Cart");
    sf::BoxCollider* crate = sftest::MakeBox("Crate", {0, 0, 10}, {1, 1, 1});
    crate->transform()->SetParent(&cart->transform());
    const size_t all = kStill + 3;
    sf::PhysicsWorld& world = sf::PhysicsWorld::Get();
    Frames(1);
    sf::RaycastHit h;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));
    EXPECT_EQ(world.CollidersReadInLastSync(), all);  // the frame's first look reads everything

    // A moved body: it and the collider on its child are read, and hit where they are now.
    bone->transform()->SetPosition({-3, 0, 8});
    ASSERT_TRUE(Physics::Raycast({-3, 0, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, bone);
    EXPECT_NEAR(h.point.z, 7.75f, 1e-3f);
    EXPECT_EQ(world.CollidersReadInLastSync(), 2u);
    ASSERT_TRUE(Physics::Raycast({-3, 2, 0}, {0, 0, 1}, h));
    EXPECT_NEAR(h.point.z, 7.75f, 1e-3f);

    // A static collider under a moved parent moves with it; the still boxes stay where they were.
    cart->transform().SetPosition({5, 0, 0});
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, crate);
    EXPECT_NEAR(h.point.z, 9.5f, 1e-3f);
    EXPECT_EQ(world.CollidersReadInLastSync(), 1u);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f));
    ASSERT_TRUE(Physics::Raycast({20, 0, 0}, {0, 0, 1}, h));
    EXPECT_NEAR(h.point.z, 4.5f, 1e-3f);

    // An object moved and destroyed before the next query is simply gone.
    sf::GameObject* last = sf::CreateObject("Last");
    last->AddComponent<sf::SphereCollider>()->radius = 0.5f;
    Frames(1);
    last->transform().SetPosition({0, 0, 3});
    engine().DestroyImmediate(last);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f));

    Frames(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50.0f));
    EXPECT_EQ(world.CollidersReadInLastSync(), all);
}

// Bullets, shells and soldiers come and go between frames: a query after one reads the records
// that came or were left behind, not the whole scene, and sees the change.
TEST_F(QueryTest, QueryAfterAnAdditionOrRemovalReadsOnlyThoseAndSeesThem) {
    constexpr int kStill = 20;
    for (int i = 0; i < kStill; ++i) sftest::MakeBox("Still" + std::to_string(i), {20.0f + 2 * i, 0, 5}, {1, 1, 1});
    sf::BoxCollider* bone = sftest::MakeBox("Bone", {0, 0, 5}, {0.5f, 0.5f, 0.5f});
    auto* body = bone->gameObject()->AddComponent<sf::Rigidbody>();
    body->SetIsKinematic(true);
    sf::GameObject* hand = sf::CreateObject("Hand", bone->transform());
    hand->transform().SetLocalPosition({0, 2, 0});
    auto* palm = hand->AddComponent<sf::SphereCollider>();
    palm->radius = 0.25f;
    sf::BoxCollider* crate = sftest::MakeBox("Crate", {10, 0, 10}, {1, 1, 1});
    sf::PhysicsWorld& world = sf::PhysicsWorld::Get();
    Frames(1);
    sf::RaycastHit h;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));

    // A new collider on its own: hit at once, and the only one read.
    sf::BoxCollider* shell = sftest::MakeBox("Shell", {-5, 0, 6}, {1, 1, 1});
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, shell);
    EXPECT_NEAR(h.point.z, 5.5f, 1e-3f);
    EXPECT_EQ(world.CollidersReadInLastSync(), 1u);

    // A part taken off a body: the ray passes where it was, the body keeps its other part.
    palm->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, 50.0f));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, bone);
    // ... and put back on: part of the body again, moving with it.
    palm->SetEnabled(true);
    bone->transform()->SetPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, palm);
    EXPECT_EQ(h.rigidbody, body);
    EXPECT_NEAR(h.point.z, 7.75f, 1e-3f);
    EXPECT_LE(world.CollidersReadInLastSync(), 2u);

    // A body added under a standing collider takes it along; the collider reads as its part.
    auto* cart = crate->gameObject()->AddComponent<sf::Rigidbody>();
    cart->SetIsKinematic(true);
    crate->transform()->SetPosition({12, 0, 10});
    ASSERT_TRUE(Physics::Raycast({12, 0, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, crate);
    EXPECT_EQ(h.rigidbody, cart);
    EXPECT_NEAR(h.point.z, 9.5f, 1e-3f);
    EXPECT_EQ(world.CollidersReadInLastSync(), 1u);

    // A body removed: its collider stands on its own where it is, and nothing is left where the
    // removed shell was.
    body->SetEnabled(false);
    engine().DestroyImmediate(shell->gameObject());
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, bone);
    EXPECT_EQ(h.rigidbody, nullptr);
    EXPECT_NEAR(h.point.z, 7.75f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {0, 0, 1}, 50.0f));
    EXPECT_LE(world.CollidersReadInLastSync(), 2u);

    Frames(1);
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, h));
    EXPECT_EQ(h.collider, palm);
    EXPECT_EQ(h.rigidbody, nullptr);
}

// A soldier looks out from inside its own head: its own bones do not block the line, anyone
// else's do, the nearest first.
TEST_F(QueryTest, LinecastPastLeavesOutTheLookersOwnBody) {
    sf::GameObject* looker = sf::CreateObject("Looker");
    sf::GameObject* head = sf::CreateObject("Head", &looker->transform());
    head->transform().SetLocalPosition({0, 0, 0.5f});
    head->AddComponent<sf::SphereCollider>()->radius = 1.0f;
    looker->AddComponent<sf::CapsuleCollider>()->radius = 0.3f;
    sf::BoxCollider* far = sftest::MakeBox("Far", {0, 0, 9}, {1, 1, 1});
    sf::BoxCollider* near = sftest::MakeBox("Near", {0, 0, 5}, {1, 1, 1});
    sf::RaycastHit h;

    ASSERT_TRUE(Physics::LinecastPast(&looker->transform(), {0, 0, 0.5f}, {0, 0, 20}, h));
    EXPECT_EQ(h.collider, near);
    EXPECT_NEAR(h.distance, 4.0f, 1e-3f);
    near->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::LinecastPast(&looker->transform(), {0, 0, 0.5f}, {0, 0, 20}, h));
    EXPECT_EQ(h.collider, far);
    EXPECT_FALSE(Physics::LinecastPast(&looker->transform(), {0, 0, 0.5f}, {0, 0, 8}, h));
    // Without a body to pass through, the line starts inside the head and meets it.
    ASSERT_TRUE(Physics::LinecastPast(nullptr, {0, 0, -3}, {0, 0, 20}, h));
    EXPECT_EQ(h.collider, head->GetComponent<sf::SphereCollider>());
}

TEST_F(QueryTest, DisabledAndInactiveCollidersAreNotHit) {
    sf::BoxCollider* box = sftest::MakeBox("Box", {0, 0, 5}, {1, 1, 1});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // A ray that ends short of the box misses it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
}

TEST_F(QueryTest, ChangedShapeAndLayerTakeEffectForTheNextQuery) {
    sf::BoxCollider* box = sftest::MakeBox("Box", {0, 0, 5}, {1, 1, 1});
    sf::RaycastHit h;
    box->size = {1, 1, 4};
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));
    EXPECT_NEAR(h.point.z, 3.0f, 1e-3f);
    box->gameObject()->SetLayer(kEnemyLayer);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, ~LayerMask::Bit(kEnemyLayer)));
}

TEST_F(QueryTest, BoundsAndClosestPoint) {
    sf::CapsuleCollider* capsule = sftest::MakeCapsule("Capsule", {1, 2, 3}, 0.5f, 2.0f);
    const sf::Bounds b = capsule->bounds();
    EXPECT_NEAR(b.min().y, 1.0f, 0.06f);
    EXPECT_NEAR(b.max().x, 1.5f, 0.06f);
    const Vector3 p = capsule->ClosestPoint({5, 2, 3});
    EXPECT_NEAR(p.x, 1.5f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    const Vector3 inside{1, 2.2f, 3};
    EXPECT_EQ(capsule->ClosestPoint(inside), inside);
}

// Two faces at one distance: the hits keep one order however the colliders lie in memory (a
// run's heap layout follows allocations made at no fixed frame, such as the backend's answers).
// The same scene is built twice, the inner box's collider once above and once below the outer one's.
TEST_F(QueryTest, HitsAtOneDistanceKeepTheirOrderWhereverTheCollidersLie) {
    const auto namesHit = [](bool innerBelow) {
        sf::Engine::Reset();
        sf::BoxCollider* outer = sftest::MakeBox("Outer", {0, 0, 5}, {2, 2, 1});
        if (!sftest::MakeBoxBeside(*outer, innerBelow, "Inner", {0, 0, 5}, {1, 1, 1}))
            return std::vector<std::string>{sftest::kNoPlace};
        std::vector<std::string> names;
        for (const sf::RaycastHit& h : Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 50.0f))
            names.push_back(h.transform()->gameObject()->Name());
        return names;
    };
    const std::vector<std::string> above = namesHit(false);
    ASSERT_EQ(above.size(), 2u) << above.front();
    const std::vector<std::string> below = namesHit(true);
    if (sftest::kFreedPlacesAreHeldBack && below == std::vector<std::string>{sftest::kNoPlace})
        GTEST_SKIP() << "the sanitizer's heap held the freed place back";
    EXPECT_EQ(below, above);
}

}  // namespace
