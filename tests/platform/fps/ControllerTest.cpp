// The desktop's other ways to play: keys the player rebinds, and a game controller (a virtual
// one that SDL attaches like a real pad) that walks, turns and fires.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FpsScene.h"
#include "platform/engine/window/Gamepad.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/engine/window/VirtualGamepad.h"
#include "platform/fps/KeyBindings.h"

namespace {

using sf::fps::KeyBindings;
namespace buttons = sf::fps::buttons;
namespace moves = sf::fps::moves;

// Rebinding trades keys instead of clearing them. Bindings are reached through static calls and
// outlast a single test, so this one starts from the defaults and goes back to them at the end.
TEST(KeyBindingsTest, ABoundKeyTakesOverAndTheOtherActionGetsTheOldKey) {
    KeyBindings::ResetAll();
    // By default reload is on "r" and next weapon on "e". Taking "e" for reload hands "r" to next
    // weapon, so both actions keep a key.
    KeyBindings::Bind(buttons::kReload, "e");  // "e" was the next weapon's
    EXPECT_EQ(KeyBindings::KeyOf(buttons::kReload), "e");
    EXPECT_EQ(KeyBindings::KeyOf(buttons::kSetNextWeapon), "r") << "no key stands for two actions";
    // A refused Bind leaves the action as it was: jump still answers with the space key.
    KeyBindings::Bind(buttons::kJump, sf::keys::kEscape);
    EXPECT_EQ(KeyBindings::KeyOf(buttons::kJump), sf::keys::kSpace) << "the back key is not rebindable";
    KeyBindings::Bind("Fly", "x");
    EXPECT_EQ(KeyBindings::KeyOf("Fly"), "") << "unknown actions change nothing";
    KeyBindings::ResetAll();
    for (const std::string& action : KeyBindings::Actions())
        EXPECT_EQ(KeyBindings::KeyOf(action), KeyBindings::DefaultKey(action)) << action;
}

// Runs a player whose MobileInput component reads keys and pad. Bindings and the gamepad are
// static state, so TearDown has to put both back.
class ControllerTest : public fpstest::FpsTest {
protected:
    void SetUp() override {
        // The base SetUp empties the framework's hooks and resets MobileInput's tables, so it runs
        // before the player and its MobileInput exist.
        fpstest::FpsTest::SetUp();
        sf::fps::KeyBindings::ResetAll();
        sftest::MakeFloor();
        MakePlayer({0, 0, 0}, true);
    }
    void TearDown() override {
        sf::fps::KeyBindings::ResetAll();
        // The virtual pad goes first, then the gamepad layer that reads it, and the engine last.
        // Where a test attached no pad, resetting the empty optional does nothing.
        pad.reset();
        sf::Gamepad::Close();
        fpstest::FpsTest::TearDown();
    }

    void AttachPad() {
        pad.emplace();
        ASSERT_TRUE(pad->Attached()) << pad->Error();
        // One frame runs between attaching and asking, so that the gamepad layer can pick up the
        // new device.
        Frames(1);
        ASSERT_TRUE(sf::Gamepad::Connected());
    }

    std::optional<sf::VirtualGamepad> pad;
};

TEST_F(ControllerTest, TheLeftStickWalksTheRightStickTurnsAndTheRightTriggerFires) {
    AddGun("Pistol", "PistolBullet");
    GiveAtLevelStart({{"Pistol", 1}});
    int shots = 0;
    // Counts each requested projectile and hands back null, so no bullet object comes from here.
    // The lambda refers to the local counter; FpsTest empties the hook after the test.
    sf::fps::Shooter::projectileFactory = [&](const sf::fps::ProjectileRequest&) {
        ++shots;
        return nullptr;
    };
    AttachPad();
    Frames(1);

    // Stick axes grow downwards, so forward is -1. At 4 m/s the 25 frames (half a second) cover
    // about 2 m, which clears the 1.5 m bound.
    pad->SetAxis("lefty", -1.0f);  // pushed forward
    Frames(25);
    EXPECT_GT(body->transform()->Position().z, 1.5f) << "the left stick walks";
    pad->SetAxis("lefty", 0.0f);

    const float yaw = body->Yaw();
    pad->SetAxis("rightx", 1.0f);
    Frames(10);
    EXPECT_GT(body->Yaw(), yaw + 5.0f) << "the right stick turns";
    pad->SetAxis("rightx", 0.09f);  // resting inside the dead zone
    // Read before a frame has run at 0.09, so that any turn caused by the small deflection would
    // show in the comparison below.
    const float resting = body->Yaw();
    Frames(10);
    EXPECT_FLOAT_EQ(body->Yaw(), resting) << "a stick in its dead zone turns nothing";

    pad->SetButton("righttrigger", true);
    Frames(1);
    EXPECT_EQ(shots, 1) << "the right trigger fires";
    pad->SetButton("righttrigger", false);
    Frames(2);

    // Crouch is a toggle: the press switches it on and the release leaves it on, so it is still
    // active after the button is up.
    pad->SetButton("b", true);
    Frames(1);
    pad->SetButton("b", false);
    Frames(1);
    EXPECT_TRUE(hub->Crouch.Active()) << "B crouches";

    // Pulled off, the pad reads as nothing held.
    pad->SetAxis("lefty", -1.0f);
    // The stick is still pushed fully forward when the pad goes, so a zero reading afterwards
    // shows that the last value is dropped and not kept.
    pad->Detach();
    Frames(2);
    EXPECT_FALSE(sf::Gamepad::Connected());
    EXPECT_EQ(sf::Gamepad::LeftStick(), sf::Vector2(0, 0));
}

TEST_F(ControllerTest, ReboundKeysDriveThePlayerAndTheOldKeysNoLonger) {
    KeyBindings::Bind(moves::kForward, "up");
    KeyBindings::Bind(buttons::kCrouch, "left ctrl");
    Frames(1);
    // Walking for these 10 frames would cover about 0.8 m, so the tolerance of 1 mm leaves no room
    // for a W that still moves the player.
    sf::Input::InjectKey(sf::keys::kW, true);
    Frames(10);
    EXPECT_NEAR(body->transform()->Position().z, 0.0f, 1e-3f) << "W no longer walks";
    sf::Input::InjectKey(sf::keys::kW, false);
    sf::Input::InjectKey("up", true);
    Frames(25);
    EXPECT_GT(body->transform()->Position().z, 1.5f);
    sf::Input::InjectKey("up", false);
    sf::Input::InjectKey("left ctrl", true);
    Frames(1);
    EXPECT_TRUE(hub->Crouch.Active());
    sf::Input::InjectKey("left ctrl", false);
    Frames(1);
}

}  // namespace
