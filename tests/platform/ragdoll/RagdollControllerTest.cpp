/*
 * Pushes a humanoid rig into its reactions and checks the pose, the physics bodies and the
 * callbacks that follow. The fixture builds the character on the scene's floor, connects a
 * recorder to the rig and lets five frames pass before a test starts. Time is then stepped at 0.02
 * s a frame, and bones are judged by rotation, collider bounds and speed. Kinematic bodies go with
 * the animated state and free ones with the fall; getting up leads from the second back to the
 * first.
 */
#include <vector>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/ragdoll/BodyPart.h"
#include "platform/ragdoll/RigAnimator.h"
#include "RagdollScene.h"

namespace {

using namespace sf::ragdoll;
using ragdolltest::RagdollScene;

// Records what the rig told its character.
struct Hooks {
    std::vector<int> hits;
    // Runs parallel to hits: entry i tells whether hit i was a full ragdoll.
    std::vector<bool> hitsFull;
    std::vector<RagdollState> transitions;
    int lastEventEnds = 0;

    // The callbacks capture this, so the Hooks must stay at one address for as long as the rig can
    // call them; as a fixture member it does. Attaching replaces earlier callbacks.
    void Attach(RagdollController& rig) {
        rig.onHit = [this](BodyPartMarker& bone, const RagdollHit& hit) {
            hits.push_back(bone.bodyPart);
            hitsFull.push_back(hit.fullRagdoll);
        };
        // The start of a hit reaction or a full fall does not show up here. The tests expect only
        // Animated and GettingUp, and learn of the other two through onHit.
        rig.onTransitionStart = [this](RagdollState s) { transitions.push_back(s); };
        rig.onLastEventEnd = [this] { ++lastEventEnds; };
    }
};

class RagdollControllerTest : public RagdollScene {
protected:
    void SetUp() override {
        RagdollScene::SetUp();
        rig = Character();
        hooks.Attach(*rig);
        Frames(5);
    }

    // Takes the top of each collider's world bounds, not the bone's origin. Without bones it would
    // return the starting value of -1e9.
    float HighestBone() const {
        float top = -1e9f;
        for (const auto& b : rig->Bones()) top = std::max(top, b->collider()->bounds().max().y);
        return top;
    }
    float LowestBone() const {
        float bottom = 1e9f;
        for (const auto& b : rig->Bones()) bottom = std::min(bottom, b->collider()->bounds().min().y);
        return bottom;
    }
    float FastestBone() const {
        float fastest = 0;
        for (const auto& b : rig->Bones()) fastest = std::max(fastest, glm::length(b->body()->velocity()));
        return fastest;
    }

    // Not owned; it is set anew by SetUp for each test.
    RagdollController* rig = nullptr;
    Hooks hooks;
};

TEST_F(RagdollControllerTest, HitReactionFlinchesAndRecoversToTheAnimation) {
    const sf::Quaternion before = BoneTransform(*rig, Chest).Rotation();
    const sf::Vector3 chest = BoneTransform(*rig, Chest).Position();
    rig->HitReaction(Chest, {0, 0, 3000}, chest);
    EXPECT_EQ(rig->State(), RagdollState::HitReaction);
    ASSERT_EQ(hooks.hits, std::vector<int>{Chest});
    EXPECT_FALSE(hooks.hitsFull[0]);

    Frames(5);
    // Compares where the chest's up axis points, so a pure twist around that axis would not count
    // as a flinch.
    EXPECT_GT(sf::Angle(BoneTransform(*rig, Chest).Rotation() * sf::vec::Up, before * sf::vec::Up), 5.0f);
    EXPECT_EQ(hooks.lastEventEnds, 0);

    Frames(25);  // 0.6 s in all: past the reaction time
    EXPECT_EQ(rig->State(), RagdollState::Animated);
    // Only the return to Animated is reported, and the last event ends once with it.
    EXPECT_EQ(hooks.transitions, std::vector<RagdollState>{RagdollState::Animated});
    EXPECT_EQ(hooks.lastEventEnds, 1);
    EXPECT_LT(sf::Angle(BoneTransform(*rig, Chest).Rotation() * sf::vec::Up, before * sf::vec::Up), 3.0f);
    for (const auto& b : rig->Bones()) EXPECT_TRUE(b->body()->isKinematic());
}

TEST_F(RagdollControllerTest, AnUnknownBoneIsIgnored) {
    // The count is one past the last valid part. The call must change no state and fire no
    // callback.
    rig->HitReaction(kBodyPartCount, {0, 0, 100}, {});
    EXPECT_EQ(rig->State(), RagdollState::Animated);
    EXPECT_TRUE(hooks.hits.empty());
}

TEST_F(RagdollControllerTest, FullRagdollFallsAndComesToRestOnTheFloor) {
    Frames(50);
    EXPECT_GT(HighestBone(), 1.7f);  // animated bones are kinematic: nothing falls yet

    const sf::Vector3 chest = BoneTransform(*rig, Chest).Position();
    // Pushing at the chest's own position, along +Z, is what makes the forward fall below
    // predictable.
    rig->StartFullRagdoll(Chest, {0, 0, 3000}, chest);
    EXPECT_EQ(rig->State(), RagdollState::FullRagdoll);
    ASSERT_EQ(hooks.hits, std::vector<int>{Chest});
    EXPECT_TRUE(hooks.hitsFull[0]);
    for (const auto& b : rig->Bones()) EXPECT_FALSE(b->body()->isKinematic());

    Frames(250);  // five seconds
    // Standing, the highest bone is above 1.7, so staying under 0.7 means the body is lying down.
    EXPECT_LT(HighestBone(), 0.7f);
    EXPECT_GT(LowestBone(), -0.05f);  // on the floor, not through it
    EXPECT_LT(FastestBone(), 0.1f);
    // Pushed along +Z, the body went down forward.
    EXPECT_GT(BoneTransform(*rig, Chest).Position().z, 0.2f);
    // The joints held: every limb is still next to its parent.
    EXPECT_LT(sf::Distance(BoneTransform(*rig, Head).Position(), BoneTransform(*rig, Chest).Position()), 0.7f);
    EXPECT_LT(sf::Distance(BoneTransform(*rig, RightKnee).Position(), BoneTransform(*rig, RightHip).Position()), 0.6f);
}

TEST_F(RagdollControllerTest, GettingUpStandsTheBodyWhereItLies) {
    rig->StartFullRagdoll(Chest, {0, 0, 3000}, BoneTransform(*rig, Chest).Position());
    Frames(150);
    // Read before getting up starts, because that call moves the character to where the body lies.
    const sf::Vector3 hips = BoneTransform(*rig, Spine).Position();
    rig->StartGettingUp();
    EXPECT_EQ(rig->State(), RagdollState::GettingUp);
    EXPECT_EQ(hooks.transitions, std::vector<RagdollState>{RagdollState::GettingUp});
    // Only x and z are compared, and no frame has passed: the move happens inside StartGettingUp
    // itself.
    EXPECT_NEAR(character->transform().Position().x, hips.x, 1e-3f);
    EXPECT_NEAR(character->transform().Position().z, hips.z, 1e-3f);

    Frames(60);
    EXPECT_EQ(rig->State(), RagdollState::Animated);
    // The fall and the getting up count as one event, which ends when the animation has taken over
    // again.
    EXPECT_EQ(hooks.lastEventEnds, 1);
    EXPECT_GT(HighestBone(), 1.7f);
    for (const auto& b : rig->Bones()) EXPECT_TRUE(b->body()->isKinematic());
}

}  // namespace
