/*
 * Follows a soldier through its changes of state: from standing to wandering, from fighting to
 * stopped at game over, and from alive to dead, with what then becomes of its body and gun. The
 * scene fixture records the shots, so a soldier that has stopped is recognised by a shot count
 * that no longer grows while time runs on. Removal of the body is observed through a Ref that
 * turns false, or through the hook that takes the body over.
 */
#include <string>

#include "platform/engine/Log.h"
#include "platform/ragdoll/BodyPart.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/RagdollController.h"
#include "SoldierScene.h"

namespace {

using soldiertest::SoldierScene;
using namespace sf::soldier;

using SoldierLifecycleTest = SoldierScene;

TEST_F(SoldierLifecycleTest, IdleBehaviourMessageThreeMakesItWander) {
    // The floor already stands from SetUp, so the mesh covers it before the soldier arrives with
    // its agent.
    sf::NavMesh::Bake();
    Soldier({0, 0, 0}, 0, true);
    Seconds(3);
    EXPECT_EQ(soldier->IdleBehaviour(), Stand);
    EXPECT_LT(sf::Distance(soldier->transform()->Position(), {0, 0, 0}), 0.25f);  // on the mesh surface

    {
        sf::log::Capture log;
        // The message still counts as received although its argument has the wrong type; the
        // behaviour stays and the log names the message.
        EXPECT_TRUE(soldier->gameObject()->SendMessage(kSetIdleBehaviourMessage, std::string("3")));
        EXPECT_EQ(soldier->IdleBehaviour(), Stand);  // a text is no behaviour
        EXPECT_TRUE(log.Contains(kSetIdleBehaviourMessage));
    }
    EXPECT_TRUE(soldier->gameObject()->SendMessage(kSetIdleBehaviourMessage, 3));
    EXPECT_EQ(soldier->IdleBehaviour(), Wander);
    float furthest = 0;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        // The greatest distance is kept, since a wandering soldier may be back near its start when
        // the loop ends.
        furthest = std::max(furthest, sf::Distance(soldier->transform()->Position(), {0, 0, 0}));
    }
    EXPECT_GT(furthest, 1.0f);
    EXPECT_LE(furthest, soldier->wanderRadius + 1.0f);
}

TEST_F(SoldierLifecycleTest, GameOverStopsTheSoldierAndItsGun) {
    Player({0, 0, 10});
    Soldier({0, 0, 0}, 0, false);
    Seconds(3);
    ASSERT_FALSE(shots.empty());

    sf::fps::GlobalEvents::Instance().Send(kGameOverEvent);
    EXPECT_TRUE(soldier->IsStopped());
    const size_t fired = shots.size();
    Seconds(4);
    EXPECT_EQ(shots.size(), fired);
    EXPECT_FALSE(gun->TriggerHeld());
    // Stopped soldiers take no more notice either.
    soldier->MakeAwareOfPlayer();
    Seconds(1);
    EXPECT_EQ(shots.size(), fired);
}

TEST_F(SoldierLifecycleTest, BodyIsRemovedAfterTheDelay) {
    Player({0, 0, 10});
    Soldier({0, 0, 0}, 0, false);
    soldier->removeBodyDelay = 4.0f;
    Seconds(2);
    // The Ref can be tested after the object is destroyed; the plain soldier pointer must not be
    // used from then on.
    sf::Ref<sf::GameObject> body = soldier->gameObject();
    soldier->Die();
    EXPECT_TRUE(soldier->IsStopped());
    const size_t fired = shots.size();
    // 3.8 s falls short of the 4 s delay and the next 0.4 s leads to 4.2 s, so the removal has to
    // happen in between.
    Seconds(3.8f);
    ASSERT_TRUE(body);
    Seconds(0.4f);
    EXPECT_FALSE(body);
    EXPECT_EQ(shots.size(), fired);
}

TEST_F(SoldierLifecycleTest, ADeadSoldiersGunFallsWithItsRightHand) {
    Soldier({0, 0, 0}, 0, false);
    Seconds(0.5f);
    const sf::Vector3 held = gun->transform()->Position();
    soldier->Die();
    auto* rig = soldier->GetComponent<sf::ragdoll::RagdollController>();
    ASSERT_TRUE(rig);
    rig->StartFullRagdoll(sf::ragdoll::Chest, {0, 0, -200}, {0, 1.3f, 0});
    // No frame has run since the death, so any distance here would come from the handover itself
    // and not from falling.
    EXPECT_NEAR(sf::Distance(gun->transform()->Position(), held), 0.0f, 1e-3f) << "the gun jumped as it was dropped";
    Seconds(2.0f);
    EXPECT_EQ(gun->transform()->Parent(), rig->Bone(sf::ragdoll::RightElbow)->transform());
    EXPECT_LT(gun->transform()->Position().y, 0.7f) << "the gun hangs where the soldier held it";
}

TEST_F(SoldierLifecycleTest, APooledBodyGoesBackThroughTheHook) {
    std::vector<sf::GameObject*> returned;
    // Returning true tells the soldier that the body has been dealt with, so it is not destroyed
    // and the Ref below stays valid. The hook refers to a local vector; the fixture's TearDown
    // clears it.
    SoldierAI::bodyRemovalHook = [&](sf::GameObject* body) {
        returned.push_back(body);
        body->SetActive(false);
        return true;
    };
    Soldier({0, 0, 0}, 0, false);
    soldier->removeBodyDelay = 1.0f;
    sf::Ref<sf::GameObject> body = soldier->gameObject();
    soldier->Die();
    Seconds(1.2f);
    ASSERT_EQ(returned.size(), 1u);
    EXPECT_EQ(returned[0], body.Get());
    EXPECT_TRUE(body);
}

}  // namespace
