// Bodies under gravity, forces, triggers and collision callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"
#include "support/FreedPlaces.h"

namespace {

using sf::Vector3;

// Records the callbacks its object receives.
class Recorder : public sf::Component {
public:
    std::vector<std::string> triggerEnters, triggerExits, collisions;
    sf::Collision lastCollision;

protected:
    void OnTriggerEnter(sf::Collider& other) override { triggerEnters.push_back(other.gameObject()->Name()); }
    void OnTriggerExit(sf::Collider& other) override { triggerExits.push_back(other.gameObject()->Name()); }
    void OnCollisionEnter(const sf::Collision& c) override {
        collisions.push_back(c.gameObject->Name());
        lastCollision = c;
    }
};

class DynamicsTest : public sftest::EngineTest {};

TEST_F(DynamicsTest, FallingBoxComesToRestOnTheFloor) {
    sftest::MakeFloor();
    sf::Rigidbody* crate = sftest::MakeCrate("Crate", {0, 5, 0});
    auto* recorder = crate->gameObject()->AddComponent<Recorder>();
    Frames(20);  // 0.4 s of free fall: about 0.8 m down at about 3.9 m/s
    EXPECT_NEAR(crate->transform()->Position().y, 4.2f, 0.1f);
    EXPECT_LT(crate->velocity().y, -3.5f);
    Frames(230);
    EXPECT_NEAR(crate->transform()->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(crate->velocity()), 0.0f, 0.05f);
    ASSERT_EQ(recorder->collisions, std::vector<std::string>{"Floor"});
    // The floor pushes the crate up; it came down at about sqrt(2 g h).
    EXPECT_GT(recorder->lastCollision.normal.y, 0.9f);
    EXPECT_GT(recorder->lastCollision.relativeVelocity.y, 7.0f);
    EXPECT_NEAR(recorder->lastCollision.point.y, 0.0f, 0.05f);
}

TEST_F(DynamicsTest, TriggerEnterAndExitFireOnceEachAsABodyPassesThrough) {
    sf::BoxCollider* zone = sftest::MakeBox("Zone", {0, 0, 5}, {2, 2, 2});
    zone->isTrigger = true;
    auto* zoneRecorder = zone->gameObject()->AddComponent<Recorder>();
    sf::Rigidbody* ball = sftest::MakeCrate("Ball", {0, 0, 0}, 0.5f);
    ball->SetUseGravity(false);
    ball->SetVelocity({0, 0, 5});
    auto* ballRecorder = ball->gameObject()->AddComponent<Recorder>();
    Frames(80);  // 8 m, through the 2 m zone and out
    EXPECT_GT(ball->transform()->Position().z, 7.0f);
    EXPECT_EQ(zoneRecorder->triggerEnters, std::vector<std::string>{"Ball"});
    EXPECT_EQ(zoneRecorder->triggerExits, std::vector<std::string>{"Ball"});
    EXPECT_EQ(ballRecorder->triggerEnters, std::vector<std::string>{"Zone"});
    EXPECT_EQ(ballRecorder->triggerExits, std::vector<std::string>{"Zone"});
    EXPECT_TRUE(ballRecorder->collisions.empty());
    // Passed through without being slowed.
    EXPECT_NEAR(ball->velocity().z, 5.0f, 1e-3f);
}

// A body leaving two zones in one step hears the exits in one order however the zones'
// colliders lie in memory (a run's heap layout follows allocations made at no fixed frame, such
// as the backend's answers). The same scene is built twice, the inner zone's collider once above
// and once below the outer one's.
TEST_F(DynamicsTest, ExitsFromTwoZonesInOneStepComeInOneOrderWhereverTheCollidersLie) {
    const auto exitsHeard = [this](bool innerBelow) {
        sf::Engine::Reset();
        sf::BoxCollider* outer = sftest::MakeBox("Outer", {0, 0, 0}, {4, 4, 4});
        outer->isTrigger = true;
        sf::BoxCollider* inner = sftest::MakeBoxBeside(*outer, innerBelow, "Inner", {0, 0, 0}, {2, 2, 2});
        if (!inner) return std::vector<std::string>{sftest::kNoPlace};
        inner->isTrigger = true;
        sf::Rigidbody* ball = sftest::MakeCrate("Ball", {0, 0, 0}, 0.5f);
        ball->SetUseGravity(false);
        auto* heard = ball->gameObject()->AddComponent<Recorder>();
        Frames(3);
        ball->transform()->SetPosition({0, 0, 50});  // out of both in one step
        Frames(3);
        return heard->triggerExits;
    };
    const std::vector<std::string> above = exitsHeard(false);
    ASSERT_EQ(above.size(), 2u) << (above.empty() ? "" : above.front());
    const std::vector<std::string> below = exitsHeard(true);
    if (sftest::kFreedPlacesAreHeldBack && below == std::vector<std::string>{sftest::kNoPlace})
        GTEST_SKIP() << "the sanitizer's heap held the freed place back";
    EXPECT_EQ(below, above);
}

TEST_F(DynamicsTest, IgnoredLayersPassThroughEachOther) {
    sf::Physics::IgnoreLayerCollision(8, 9);
    sftest::MakeFloor()->gameObject()->SetLayer(8);
    sf::Rigidbody* crate = sftest::MakeCrate("Crate", {0, 2, 0});
    crate->gameObject()->SetLayer(9);
    Frames(50);
    const float y = crate->transform()->Position().y;
    sf::Physics::ResetLayerCollisions();
    EXPECT_LT(y, -1.0f);
}

TEST_F(DynamicsTest, ForcesFollowTheirModes) {
    struct Case {
        sf::ForceMode mode;
        float expectedSpeed;  // after one step, mass 2, push of 10 along x
    };
    const std::vector<Case> cases = {
        {sf::ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {sf::ForceMode::Acceleration, 10.0f * 0.02f},
        {sf::ForceMode::Impulse, 10.0f / 2.0f},
        {sf::ForceMode::VelocityChange, 10.0f},
    };
    for (const auto& c : cases) {
        sf::Engine::Reset();
        sf::Rigidbody* body = sftest::MakeCrate("Crate", {0, 10, 0});
        body->SetMass(2.0f);
        body->SetUseGravity(false);
        Frames(1);
        body->AddForce({10, 0, 0}, c.mode);
        Frames(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
    }
}

TEST_F(DynamicsTest, ExplosionPushesNearBodiesAwayAndLeavesFarOnesAlone) {
    sf::Rigidbody* nearBody = sftest::MakeCrate("Near", {2, 0, 0}, 0.5f);
    sf::Rigidbody* farBody = sftest::MakeCrate("Far", {0, 0, 20}, 0.5f);
    for (auto* b : {nearBody, farBody}) b->SetUseGravity(false);
    Frames(1);
    for (auto* collider : sf::Physics::OverlapSphere({0, 0, 0}, 5.0f))
        if (auto* body = collider->attachedRigidbody()) body->AddExplosionForce(100.0f, {0, 0, 0}, 5.0f, 0.0f, sf::ForceMode::Impulse);
    Frames(1);
    EXPECT_GT(nearBody->velocity().x, 1.0f);
    EXPECT_NEAR(nearBody->velocity().y, 0.0f, 1e-3f);
    EXPECT_EQ(farBody->velocity(), Vector3(0, 0, 0));
}

TEST_F(DynamicsTest, KinematicBodyIsNotMovedBySimulationAndFreezeRotationHolds) {
    sftest::MakeFloor();
    sf::Rigidbody* held = sftest::MakeCrate("Held", {0, 3, 0});
    held->SetIsKinematic(true);
    sf::Rigidbody* upright = sftest::MakeCrate("Upright", {3, 0.5f, 0});
    upright->SetFreezeRotation(true);
    Frames(5);
    upright->AddForceAtPosition({0, 0, 50}, {3, 1.0f, 0}, sf::ForceMode::Impulse);
    Frames(30);
    EXPECT_EQ(held->transform()->Position(), Vector3(0, 3, 0));
    EXPECT_NEAR(glm::angle(upright->transform()->Rotation()), 0.0f, 1e-4f);
    EXPECT_GT(upright->transform()->Position().z, 1.0f);
}

// A living soldier's bone: rays hit it where its transform puts it, but nothing in the
// simulation meets it (a crate falls through, a trigger hears nothing) until it turns dynamic,
// when it falls and lands like any body.
TEST_F(DynamicsTest, QueriesOnlyBodyIsHitByRaysAndMeetsNothingUntilItTurnsDynamic) {
    sftest::MakeFloor();
    sf::BoxCollider* zone = sftest::MakeBox("Zone", {0, 3, 0}, {2, 2, 2});
    zone->isTrigger = true;
    auto* zoneHeard = zone->gameObject()->AddComponent<Recorder>();
    sf::BoxCollider* bone = sftest::MakeBox("Bone", {0, 2, 0}, {2, 0.5f, 2});
    auto* body = bone->gameObject()->AddComponent<sf::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetQueriesOnlyWhileKinematic(true);
    auto* boneHeard = bone->gameObject()->AddComponent<Recorder>();
    sf::Rigidbody* crate = sftest::MakeCrate("Crate", {0, 5, 0});
    auto* crateHeard = crate->gameObject()->AddComponent<Recorder>();
    Frames(5);
    bone->transform()->SetPosition({0, 3, 0});  // moved by the animation into the zone
    sf::RaycastHit h;
    ASSERT_TRUE(sf::Physics::Raycast({0, 3, -5}, {0, 0, 1}, h, 100.0f, sf::kAllLayers, sf::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(h.collider, bone);
    EXPECT_NEAR(h.point.z, -1.0f, 1e-3f);
    Frames(120);
    EXPECT_NEAR(crate->transform()->Position().y, 0.5f, 0.05f);  // on the floor, through the bone
    EXPECT_EQ(crateHeard->collisions, std::vector<std::string>{"Floor"});
    EXPECT_TRUE(boneHeard->collisions.empty());
    EXPECT_TRUE(boneHeard->triggerEnters.empty());
    EXPECT_EQ(zoneHeard->triggerEnters, std::vector<std::string>{"Crate"});

    body->SetIsKinematic(false);  // a ragdoll's limb now: it leaves the zone and lands on the crate
    Frames(150);
    EXPECT_EQ(zoneHeard->triggerEnters, (std::vector<std::string>{"Crate", "Bone"}));
    EXPECT_EQ(zoneHeard->triggerExits, (std::vector<std::string>{"Crate", "Bone"}));
    EXPECT_EQ(boneHeard->collisions, std::vector<std::string>{"Crate"});
    EXPECT_NEAR(bone->transform()->Position().y, 1.25f, 0.05f);
}

TEST_F(DynamicsTest, HingedBodyHangsFromItsAnchor) {
    sf::Rigidbody* door = sftest::MakeCrate("Door", {0, 5, 0}, 0.5f);
    auto* hinge = door->gameObject()->AddComponent<sf::HingeJoint>();
    hinge->anchor = {0, 1, 0};
    hinge->axis = {0, 0, 1};
    door->SetVelocity({3, 0, 0});
    Frames(100);
    // It swings about the world point (0, 6, 0): its distance from there stays 1.
    EXPECT_NEAR(glm::length(door->transform()->Position() - Vector3(0, 6, 0)), 1.0f, 0.05f);
    EXPECT_NEAR(door->transform()->Position().z, 0.0f, 0.01f);
}

// A kinematic body set free moves on as it was being moved, and a push given at once adds to
// that, whether or not it was a hitbox the world kept out of every pair.
TEST_F(DynamicsTest, AKinematicBodySetFreeKeepsTheSpeedItWasMovedAt) {
    for (const bool hitbox : {false, true}) {
        SCOPED_TRACE(hitbox ? "hitbox" : "kinematic body");
        sf::Rigidbody* body = sftest::MakeCrate(hitbox ? "Hitbox" : "Kinematic", {0, 10, 0}, 0.3f);
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        body->SetQueriesOnlyWhileKinematic(hitbox);
        for (int i = 1; i <= 5; ++i) {
            body->transform()->SetPosition({0.1f * i, 10, 0});
            Frames(1);
        }
        body->SetIsKinematic(false);
        body->AddForce({0, 2, 0}, sf::ForceMode::VelocityChange);
        Frames(1);
        EXPECT_NEAR(body->velocity().x, 5.0f, 1e-3f);  // 0.1 m a 0.02 s step
        EXPECT_NEAR(body->velocity().y, 2.0f, 1e-3f);
        sf::Engine::Get().DestroyImmediate(body->gameObject());
    }
}

}  // namespace
