// The player's body: walking, walls, steps, crouching, looking and dying.
#include <gtest/gtest.h>

#include "FpsScene.h"

namespace {

using sf::Vector3;

// The fixture makes no scene of its own: each test calls MakePlayer first, because body, hub and
// health are null until then.
class FirstPersonControllerTest : public fpstest::FpsTest {
protected:
    Vector3 Feet() const { return body->transform()->Position(); }
};

TEST_F(FirstPersonControllerTest, WalksForwardAtWalkSpeed) {
    sftest::MakeFloor();
    MakePlayer();
    // The value stays set over all the frames that follow. This player is made without
    // MobileInput, so that component does not write over it.
    hub->InputMove.Set({0, 1});
    Frames(50);  // one second at 4 m/s
    EXPECT_NEAR(Feet().z, 4.0f, 0.4f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.1f);
    EXPECT_TRUE(body->IsGrounded());
}

TEST_F(FirstPersonControllerTest, IsStoppedByAWall) {
    sftest::MakeFloor();
    // The wall is 1 thick around z = 3.5, so its face is at z = 3. The feet are the middle of the
    // body and must stop one radius before it; 0.05 is slack.
    sftest::MakeBox("Wall", {0, 1.5f, 3.5f}, {10, 3, 1});
    MakePlayer();
    hub->InputMove.Set({0, 1});
    Frames(100);
    EXPECT_LT(Feet().z, 3.0f - body->radius + 0.05f);
    EXPECT_GT(Feet().z, 2.0f);
}

// Walks the same path against two heights. On flat ground 75 frames would carry the player about 6
// m, so ending short of z = 2 means the step held it back.
TEST_F(FirstPersonControllerTest, ClimbsALowStepButNotAHighOne) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case c : {Case{0.25f, true}, Case{0.6f, false}}) {
        // Drops the scene of the previous height, so the two steps do not overlap. The MakePlayer
        // call below then points body and hub at the new player.
        sf::Engine::Reset();
        sftest::MakeFloor();
        sftest::MakeBox("Step", {0, c.height / 2, 6}, {10, c.height, 8});  // begins at z = 2
        MakePlayer();
        hub->InputMove.Set({0, 1});
        Frames(75);
        if (c.climbs) {
            EXPECT_GT(Feet().z, 3.0f) << c.height;
            EXPECT_NEAR(Feet().y, c.height, 0.1f) << c.height;
        } else {
            EXPECT_LT(Feet().z, 2.0f) << c.height;
            EXPECT_NEAR(Feet().y, 0.0f, 0.1f) << c.height;
        }
    }
}

TEST_F(FirstPersonControllerTest, RunsFasterAndCrouchesLowerAndSlower) {
    sftest::MakeFloor();
    MakePlayer();
    hub->InputMove.Set({0, 1});
    ASSERT_TRUE(hub->Run.TryStart());
    Frames(25);
    const float runDistance = Feet().z;
    // 25 frames are half a second, hence the speed times 0.5, here and for the crouched stretch
    // below.
    EXPECT_NEAR(runDistance, body->runSpeed * 0.5f, 0.4f);

    // Started while the run is still active, to show that crouching ends it without a TryStop on
    // Run.
    ASSERT_TRUE(hub->Crouch.TryStart());
    EXPECT_FALSE(hub->Run.Active()) << "crouching ends a run";
    Frames(25);
    EXPECT_NEAR(Feet().z - runDistance, body->crouchSpeed * 0.5f, 0.3f);
    EXPECT_NEAR(body->Controller()->height, body->crouchHeight, 1e-4f);
    EXPECT_NEAR(body->CameraTransform()->LocalPosition().y, body->crouchEyeHeight, 1e-3f);
    EXPECT_FALSE(hub->Jump.TryStart()) << "no jump from a crouch";
}

TEST_F(FirstPersonControllerTest, CannotStandUpUnderALowCeiling) {
    sftest::MakeFloor();
    MakePlayer();
    ASSERT_TRUE(hub->Crouch.TryStart());
    Frames(2);
    // Its underside is at 1.2 (centre 1.3, thickness 0.2). It is added after the crouch, since a
    // standing body would already reach into it.
    sftest::MakeBox("Ceiling", {0, 1.3f, 0}, {4, 0.2f, 4});
    Frames(1);
    EXPECT_FALSE(hub->Crouch.TryStop());
    EXPECT_TRUE(hub->Crouch.Active());
}

TEST_F(FirstPersonControllerTest, JumpsOnlyFromTheGroundAndLandsAgain) {
    sftest::MakeFloor();
    MakePlayer();
    // A jump is granted only on the ground, so the body gets two frames to settle on the floor
    // first.
    Frames(2);
    ASSERT_TRUE(hub->Jump.TryStart());
    Frames(10);
    EXPECT_GT(Feet().y, 0.5f);
    EXPECT_FALSE(hub->Jump.TryStart()) << "no second jump in the air";
    // 1.2 s is enough to come down again. Landing also ends the Jump activity, with no TryStop
    // from the test.
    Frames(60);
    EXPECT_NEAR(Feet().y, 0.0f, 0.1f);
    EXPECT_FALSE(hub->Jump.Active());
}

TEST_F(FirstPersonControllerTest, LookSensitivityScalesTheTurnAndPitchIsLimited) {
    sftest::MakeFloor();
    MakePlayer();
    Frames(1);
    // The look value stays set, so the next two frames turn by the same input and differ only in
    // sensitivity. If the first turned 4 degrees, the second would add 1.
    hub->InputLook.Set({1, 0});
    body->SetSensitivity(1, 1);
    Frames(1);
    const float fullTurn = body->Yaw();
    body->SetSensitivity(0.25f, 0.25f);
    Frames(1);
    EXPECT_GT(fullTurn, 0.0f);
    EXPECT_NEAR(body->Yaw() - fullTurn, fullTurn * 0.25f, 1e-3f);

    // Looking up lowers the pitch, so the limit reached is minPitch and not the maximum. A forward
    // y above 0.9 means the camera points more than 64 degrees upwards.
    hub->InputLook.Set({0, 100});  // far up
    Frames(1);
    EXPECT_FLOAT_EQ(body->Pitch(), body->minPitch);
    // The camera turns with the pitch; the body with the yaw.
    EXPECT_GT(body->CameraTransform()->Forward().y, 0.9f);
}

TEST_F(FirstPersonControllerTest, ZoomNarrowsTheFieldOfView) {
    sftest::MakeFloor();
    MakePlayer();
    Frames(1);
    EXPECT_FLOAT_EQ(body->CurrentFieldOfView(), body->fieldOfView);
    hub->Zoom.TryStart();
    // The view narrows over time rather than at once, so a full second passes before it is
    // compared with zoomFieldOfView.
    Frames(50);
    EXPECT_NEAR(body->CurrentFieldOfView(), body->zoomFieldOfView, 0.1f);
}

TEST_F(FirstPersonControllerTest, DeathStopsThePlayerAndIsAnnounced) {
    sftest::MakeFloor();
    MakePlayer();
    int hurts = 0;
    sf::fps::PlayerDamageHandler::onHurt.Add([&](sf::fps::PlayerDamageHandler&, const sf::fps::DamageRecord&) { ++hurts; });
    hub->InputMove.Set({0, 1});
    Frames(5);
    health->Damage({30, nullptr, sf::fps::DamageType::Bullet});
    EXPECT_EQ(hurts, 1);
    EXPECT_FLOAT_EQ(hub->Health.Get(), 70.0f);
    // 30 of 100 leaves 70, and a hit of 80 would give -10; the health stops at 0. This hit reports
    // death through hub->Dead and does not raise onHurt.
    health->Damage({80, nullptr, sf::fps::DamageType::Hazard});
    EXPECT_EQ(hurts, 1) << "the killing hit is no hurt";
    EXPECT_TRUE(hub->Dead.Get());
    EXPECT_FLOAT_EQ(hub->Health.Get(), 0.0f) << "an overkill leaves no health below nothing";
    const Vector3 at = Feet();
    // InputMove is still set to forward. A living player would walk about 1.6 m in these 20
    // frames, so standing still comes from being dead.
    Frames(20);
    EXPECT_NEAR(sf::Distance(Feet(), at), 0.0f, 1e-4f);
    EXPECT_FALSE(hub->Jump.TryStart());
    EXPECT_TRUE(health->gameObject()->ActiveSelf()) << "the player is not removed";
}

TEST_F(FirstPersonControllerTest, AHardLandingHurts) {
    sftest::MakeFloor();
    MakePlayer({0, 30, 0});
    // Three seconds leave time for the whole 30 m fall, so the health is read after the landing.
    Frames(150);
    EXPECT_NEAR(Feet().y, 0.0f, 0.1f);
    EXPECT_LT(hub->Health.Get(), 100.0f);
}

}  // namespace
