// The player's input: button tables answered by controls, axis chains, and the keyboard and
// mouse when no finger is on the screen.
#include <gtest/gtest.h>

#include "FpsScene.h"
#include "platform/fps/GlobalPause.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"

namespace {

using sf::fps::MobileInput;
namespace buttons = sf::fps::buttons;

// The player gets a MobileInput component here, so injected keys, mouse moves and touches reach it
// through the same path as in the game.
class InputTest : public fpstest::FpsTest {
protected:
    void SetUp() override {
        fpstest::FpsTest::SetUp();
        sftest::MakeFloor();
        MakePlayer({0, 0, 0}, true);
    }
};

TEST_F(InputTest, TablesHoldTheFrameworkButtonNamesAndOnlyThose) {
    for (const char* name : {"Attack", "SetNextWeapon", "SetPrevWeapon", "ClearWeapon", "Zoom", "Reload", "Jump",
                             "Crouch", "Run", "Interact", "Accept1", "Accept2", "Pause", "Menu"}) {
        EXPECT_TRUE(MobileInput::HeldButtons().Has(name)) << name;
        EXPECT_TRUE(MobileInput::DownButtons().Has(name)) << name;
        EXPECT_TRUE(MobileInput::UpButtons().Has(name)) << name;
    }
    // A name outside the table gets token 0, which stands for nothing added. The callback would
    // say yes to everything, yet the button below still reads as not pressed.
    EXPECT_EQ(MobileInput::DownButtons().Append("WeaponChoose", [](const std::string&, bool) { return true; }), 0u);
    EXPECT_FALSE(input->GetButtonDown("WeaponChoose"));
}

TEST_F(InputTest, AnswersDriveActivitiesAndAttemptsAndAreRemovedByToken) {
    bool reloadDown = false;
    // The callback is asked while frames run and reads reloadDown by reference, so the test
    // switches the answer by changing the variable.
    const auto token = MobileInput::DownButtons().Append(buttons::kCrouch, [&](const std::string& name, bool) {
        return name == buttons::kCrouch && reloadDown;
    });
    Frames(1);
    reloadDown = true;
    Frames(1);
    EXPECT_TRUE(hub->Crouch.Active()) << "went down: toggled on";
    // Each frame that answers "down" counts as a new press. Two such frames switch the crouch on
    // and off again, so a real control must answer yes for one frame only.
    Frames(1);
    EXPECT_FALSE(hub->Crouch.Active()) << "still answering down: toggled off again";
    // reloadDown is still true, so a callback left in the table would switch the crouch on again
    // in the next frame.
    MobileInput::DownButtons().Remove(buttons::kCrouch, token);
    Frames(1);
    EXPECT_FALSE(hub->Crouch.Active());
}

TEST_F(InputTest, AxesComeFromTheChainsWhileAFingerIsDown) {
    MobileInput::MoveAxes().Add([](const std::string& axis) { return axis == "Vertical" ? 1.0f : 0.0f; });
    MobileInput::LookAxes().Add([](const std::string& axis) { return axis == "Mouse X" ? 0.5f : 0.0f; });
    // The chain would give 1 here, so a reading of 0 shows that it is not asked without a finger
    // on the screen.
    EXPECT_EQ(input->GetAxis("Vertical"), 0.0f) << "no finger: the keyboard answers";
    sf::Input::InjectTouch(0, sf::TouchPhase::Began, {1000, 100});
    // The touch counts from the next frame on, hence the frame before FingersDown is checked.
    Frames(1);
    ASSERT_TRUE(MobileInput::FingersDown());
    EXPECT_FLOAT_EQ(input->GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(input->GetAxis("Mouse X"), 0.5f);
    EXPECT_FLOAT_EQ(input->GetAxis("Mouse Y"), 0.0f);
    // Emptying the look chain also ends the turning, so the walk measured below stays close to the
    // z axis.
    MobileInput::LookAxes().Clear();
    EXPECT_FLOAT_EQ(input->GetAxis("Mouse X"), 0.0f) << "an empty chain reads 0";
    const float z = body->transform()->Position().z;
    Frames(25);
    EXPECT_GT(body->transform()->Position().z - z, 1.5f) << "the move chain walks the player";
    sf::Input::InjectTouch(0, sf::TouchPhase::Ended, {1000, 100});
    Frames(1);
}

TEST_F(InputTest, KeyboardAndMouseDriveThePlayerWhenNoFingerIsDown) {
    auto* gun = AddGun("Pistol", "PistolBullet");
    // Has to be set before the first frame: the gun is already in the scene, but the player needs
    // the item to use it.
    GiveAtLevelStart({{"Pistol", 1}});
    int shots = 0;
    sf::fps::Shooter::projectileFactory = [&](const sf::fps::ProjectileRequest&) {
        ++shots;
        return nullptr;
    };
    Frames(1);
    sf::Input::InjectKey(sf::keys::kW, true);
    Frames(25);
    EXPECT_GT(body->transform()->Position().z, 1.5f);
    sf::Input::InjectKey(sf::keys::kW, false);

    const float yaw = body->Yaw();
    sf::Input::InjectMouseDelta({50, 0});
    Frames(1);
    EXPECT_GT(body->Yaw(), yaw + 1.0f) << "the mouse turns the view";

    sf::Input::InjectMouseButton(0, true);
    // One frame with the button down gives one shot, and the clip goes from 5 to 4. The later
    // checks compare with this same count of 1.
    Frames(1);
    EXPECT_EQ(shots, 1) << "left button fires";
    sf::Input::InjectMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(gun->GetComponent<sf::fps::Reloader>()->loaded, 4);

    sf::Input::InjectKey(sf::keys::kC, true);
    Frames(1);
    EXPECT_TRUE(hub->Crouch.Active()) << "C crouches";
    sf::Input::InjectKey(sf::keys::kC, false);
    Frames(1);
    EXPECT_TRUE(hub->Crouch.Active()) << "crouch is a toggle";

    // A click while the game is paused belongs to the pause screen, also once the game runs again.
    sf::fps::GlobalPause::Set(true);
    // Pressed and released while paused. The press must not read as an attack now, nor be
    // remembered and fire within the three frames after the pause.
    sf::Input::InjectMouseButton(0, true);
    Frames(1);
    EXPECT_FALSE(input->GetButtonDown("Attack"));
    sf::Input::InjectMouseButton(0, false);
    Frames(1);
    sf::fps::GlobalPause::Set(false);
    Frames(3);
    EXPECT_EQ(shots, 1) << "the click on the pause screen fired";

    // With the pointer freed for the interface (Alt held in a window) the mouse neither fires nor turns.
    MobileInput::SetMouseDrivesGame(false);
    // The same move of 50 turned the view by more than 1 degree earlier, so an unchanged yaw shows
    // that the mouse is ignored.
    const float freedYaw = body->Yaw();
    sf::Input::InjectMouseDelta({50, 0});
    sf::Input::InjectMouseButton(0, true);
    Frames(1);
    sf::Input::InjectMouseButton(0, false);
    Frames(2);
    // The switch is static, so it is turned on again here and does not stay off for whatever runs
    // next.
    MobileInput::SetMouseDrivesGame(true);
    EXPECT_EQ(shots, 1) << "a click on a heads-up display button fired";
    EXPECT_FLOAT_EQ(body->Yaw(), freedYaw) << "moving the free pointer turned the view";
}

TEST_F(InputTest, SetLookSensitivityScalesTheTurnOnBothAxes) {
    MobileInput::LookAxes().Add([](const std::string& axis) { return axis == "Mouse X" ? 1.0f : 0.5f; });
    sf::Input::InjectTouch(0, sf::TouchPhase::Began, {1000, 100});
    // Set before the first frame. The view starts at zero, so the angles read after that frame are
    // also the turn of one full frame.
    input->SetLookSensitivity(1.0f);
    Frames(1);
    const float yawAtFull = body->Yaw();
    const float pitchAtFull = body->Pitch();
    input->SetLookSensitivity(0.05f);
    Frames(1);
    // The finger stays down and the chain gives the same values, so the second frame adds 5
    // percent of the first: a first turn of 4 degrees would be followed by 0.2.
    EXPECT_NEAR(body->Yaw() - yawAtFull, yawAtFull * 0.05f, 1e-3f);
    EXPECT_NEAR(body->Pitch() - pitchAtFull, pitchAtFull * 0.05f, 1e-3f);
    // The single number given to SetLookSensitivity ends up on both axes of the body.
    EXPECT_EQ(body->Sensitivity(), sf::Vector2(0.05f, 0.05f));
    sf::Input::InjectTouch(0, sf::TouchPhase::Ended, {1000, 100});
    Frames(1);
}

}  // namespace
