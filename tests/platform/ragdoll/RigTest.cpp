/*
 * Checks a humanoid ragdoll rig through the bones a character gets: their codes, layers, colliders
 * and damage multipliers, and then how those bones follow the animation. Most tests take a
 * RagdollController from the fixture's Character(), look a bone up by its code with Bone(), and go
 * from the returned marker to its collider or body. The pose tests first set a crouch or a speed
 * on the RigAnimator, then run frames, and only then read positions or cast rays. One test builds
 * its rig from a JSON template instead.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "platform/engine/Instantiate.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/ragdoll/BodyPart.h"
#include "platform/ragdoll/HumanoidRig.h"
#include "platform/ragdoll/RagdollComponents.h"
#include "platform/ragdoll/RigAnimator.h"
#include "RagdollScene.h"

namespace {

using namespace sf::ragdoll;
using ragdolltest::RagdollScene;

using RigTest = RagdollScene;

TEST_F(RigTest, ElevenBonesCarryTheirCodesLeftBeforeRight) {
    RagdollController* rig = Character();
    const auto markers = character->GetComponentsInChildren<BodyPartMarker>();
    ASSERT_EQ(markers.size(), 11u);
    std::set<int> codes;
    for (BodyPartMarker* m : markers) {
        // Eleven markers whose codes form the set 0 to 10 leave no room for a duplicate or a gap.
        codes.insert(m->bodyPart);
        EXPECT_EQ(m->controller(), rig);
        EXPECT_EQ(rig->Bone(m->bodyPart), m);
        ASSERT_NE(m->collider(), nullptr);
        EXPECT_EQ(m->gameObject()->Layer(), kDefaultBoneLayer);
        ASSERT_NE(m->body(), nullptr);
        // Kinematic bodies ignore gravity and forces, so the bones can follow the animated pose.
        EXPECT_TRUE(m->body()->isKinematic());
    }
    EXPECT_EQ(codes, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // The head is code 2: the topmost bone, a sphere, worth three times a plain hit.
    BodyPartMarker* head = rig->Bone(Head);
    EXPECT_NE(head->gameObject()->GetComponent<sf::SphereCollider>(), nullptr);
    EXPECT_FLOAT_EQ(head->damageMultiplier, 3.0f);
    EXPECT_FLOAT_EQ(rig->Bone(Chest)->damageMultiplier, 1.2f);
    EXPECT_FLOAT_EQ(rig->Bone(RightKnee)->damageMultiplier, 0.7f);
    for (BodyPartMarker* m : markers) {
        if (m == head) continue;
        EXPECT_LT(m->collider()->bounds().max().y, head->collider()->bounds().max().y);
    }

    // Left is -X on a character facing +Z.
    for (int left : {LeftShoulder, LeftElbow, LeftHip, LeftKnee}) {
        EXPECT_LT(BoneTransform(*rig, left).Position().x, 0.0f) << left;
        // This relies on the code of each right-hand bone coming directly after that of its
        // left-hand twin.
        EXPECT_GT(BoneTransform(*rig, left + 1).Position().x, 0.0f) << left + 1;
    }
}

TEST_F(RigTest, TemplateBuildsTheRigAtItsHeightWithItsMultipliers) {
    // Registration comes before instantiation because the JSON names its component only by the
    // string "HumanoidRig".
    RegisterRagdollComponents();
    sf::GameObject* soldier = sf::InstantiateNode(nlohmann::json::parse(R"({
        "name": "Rifleman",
        "components": [{"type": "HumanoidRig", "height": 1.5, "layer": 23, "headMultiplier": 4}]
    })"));
    auto* rig = soldier->GetComponent<HumanoidRig>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->controller(), nullptr);
    BodyPartMarker* head = rig->controller()->Bone(Head);
    // With a height of 1.5 the top of the head may lie between 1.45 and 1.55.
    EXPECT_NEAR(head->collider()->bounds().max().y, 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(head->damageMultiplier, 4.0f);
    EXPECT_EQ(head->gameObject()->Layer(), 23);
}

TEST_F(RigTest, RaysHitTheBoneWhereTheAnimationPutsIt) {
    RagdollController* rig = Character();
    RigAnimator* animator = rig->Animator();
    Frames(5);
    const float standingHead = BoneTransform(*rig, Head).Position().y;

    // Crouched, a ray at standing head height misses; one at the new head height hits the head.
    animator->SetCrouching(true);
    Frames(50);
    const sf::Vector3 head = rig->Bone(Head)->collider()->bounds().center;
    EXPECT_LT(head.y, standingHead - 0.3f);
    sf::RaycastHit hit;
    // The ray starts at z = -3 and runs 10 units along +Z, so it passes through the character at
    // the origin at the height of the lowered head.
    ASSERT_TRUE(sf::Physics::Raycast({0, head.y, -3}, sf::vec::Forward, hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject()->GetComponent<BodyPartMarker>(), rig->Bone(Head));
    // This ray may hit nothing at all; the test fails only if it still meets the head.
    if (sf::Physics::Raycast({0, standingHead + 0.1f, -3}, sf::vec::Forward, hit, 10.0f)) {
        EXPECT_NE(hit.collider->gameObject()->GetComponent<BodyPartMarker>(), rig->Bone(Head));
    }
}

TEST_F(RigTest, WalkingSwingsTheLegsInTurn) {
    RagdollController* rig = Character();
    rig->Animator()->SetSpeed(1.6f);
    float leftAhead = 0, rightAhead = 0;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        const float l = BoneTransform(*rig, LeftKnee).Position().z;
        const float r = BoneTransform(*rig, RightKnee).Position().z;
        // Each maximum starts at 0 and keeps one knee's greatest lead. With l = 0.2 and r = -0.1,
        // leftAhead becomes at least 0.3 while rightAhead stays as it was, so both pass only if
        // each leg takes the lead at some time.
        leftAhead = std::max(leftAhead, l - r);
        rightAhead = std::max(rightAhead, r - l);
    }
    EXPECT_GT(leftAhead, 0.15f);
    EXPECT_GT(rightAhead, 0.15f);
    // Standing still, the legs stay together.
    rig->Animator()->SetSpeed(0);
    Frames(5);
    EXPECT_NEAR(BoneTransform(*rig, LeftKnee).Position().z, BoneTransform(*rig, RightKnee).Position().z, 0.01f);
}

}  // namespace
