// The desktop's other ways to play: keys the player rebinds, and a game controller (a virtual
// one that SDL attaches like a real pad) that walks, turns and fires.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "FpsScene.h"
#include "platform/engine/window/Gamepad.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/fps/KeyBindings.h"

namespace {

using sf::fps::KeyBindings;
namespace buttons = sf::fps::buttons;
namespace moves = sf::fps::moves;

TEST(KeyBindingsTest, ABoundKeyTakesOverAndTheOtherActionGetsTheOldKey) {
    KeyBindings::ResetAll();
    KeyBindings::Bind(buttons::kReload, "e");  // "e" was the next weapon's
    EXPECT_EQ(KeyBindings::KeyOf(buttons::kReload), "e");
    EXPECT_EQ(KeyBindings::KeyOf(buttons::kSetNextWeapon), "r") << "no key stands for two actions";
    KeyBindings::Bind(buttons::kJump, sf::keys::kEscape);
    EXPECT_EQ(KeyBindings::KeyOf(buttons::kJump), sf::keys::kSpace) << "the back key is not rebindable";
    KeyBindings::Bind("Fly", "x");
    EXPECT_EQ(KeyBindings::KeyOf("Fly"), "") << "unknown actions change nothing";
    KeyBindings::ResetAll();
    for (const std::string& action : KeyBindings::Actions())
        EXPECT_EQ(KeyBindings::KeyOf(action), KeyBindings::DefaultKey(action)) << action;
}

class ControllerTest : public fpstest::FpsTest {
protected:
    void SetUp() override {
        fpstest::FpsTest::SetUp();
        sf::fps::KeyBindings::ResetAll();
        sftest::MakeFloor();
        MakePlayer({0, 0, 0}, true);
    }
    void TearDown() override {
        sf::fps::KeyBindings::ResetAll();
        sf::Gamepad::Close();
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        fpstest::FpsTest::TearDown();
    }

    // A pad with SDL's standard controller layout: 6 axes, 15 buttons.
    void AttachPad() {
        ASSERT_TRUE(sf::Gamepad::Start()) << SDL_GetError();
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        if (!SDL_IsGameController(device)) {
            char guid[64];
            SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device), guid, sizeof guid);
            const std::string mapping = std::string(guid) +
                ",Virtual pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
                "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,"
                "rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5";
            ASSERT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
        }
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        Frames(1);
        ASSERT_TRUE(sf::Gamepad::Connected());
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        // The virtual device's axes and buttons are numbered as its mapping names them.
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
    }
    void Button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick, button, down); }

    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(ControllerTest, TheLeftStickWalksTheRightStickTurnsAndTheRightTriggerFires) {
    AddGun("Pistol", "PistolBullet");
    GiveAtLevelStart({{"Pistol", 1}});
    int shots = 0;
    sf::fps::Shooter::projectileFactory = [&](const sf::fps::ProjectileRequest&) {
        ++shots;
        return nullptr;
    };
    AttachPad();
    Frames(1);

    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed forward
    Frames(25);
    EXPECT_GT(body->transform()->Position().z, 1.5f) << "the left stick walks";
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);

    const float yaw = body->Yaw();
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    Frames(10);
    EXPECT_GT(body->Yaw(), yaw + 5.0f) << "the right stick turns";
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 3000);  // resting inside the dead zone
    const float resting = body->Yaw();
    Frames(10);
    EXPECT_FLOAT_EQ(body->Yaw(), resting) << "a stick in its dead zone turns nothing";

    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Frames(1);
    EXPECT_EQ(shots, 1) << "the right trigger fires";
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    Frames(2);

    Button(SDL_CONTROLLER_BUTTON_B, true);
    Frames(1);
    Button(SDL_CONTROLLER_BUTTON_B, false);
    Frames(1);
    EXPECT_TRUE(hub->Crouch.Active()) << "B crouches";

    // Pulled off, the pad reads as nothing held.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    Frames(2);
    EXPECT_FALSE(sf::Gamepad::Connected());
    EXPECT_EQ(sf::Gamepad::LeftStick(), sf::Vector2(0, 0));
}

TEST_F(ControllerTest, ReboundKeysDriveThePlayerAndTheOldKeysNoLonger) {
    KeyBindings::Bind(moves::kForward, "up");
    KeyBindings::Bind(buttons::kCrouch, "left ctrl");
    Frames(1);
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
