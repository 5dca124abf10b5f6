// The touch joystick package driven like a finger through the interface's pointer path.
#include <gtest/gtest.h>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/engine/ui/UiScreen.h"
#include "platform/engine/ui/UiInput.h"
#include "platform/fps/MobileInput.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/touch/TouchAxes.h"
#include "platform/touch/TouchJoystickButton.h"
#include "platform/touch/TouchLookPad.h"
#include "platform/touch/TouchWalkStick.h"
#include "support/TouchScene.h"
#include "support/EngineFixture.h"

namespace {

using sf::Vector2;
using sf::fps::MobileInput;
using sf::touch::AxisState;
using sf::touch::TouchJoystickButton;

// What the game's button glue does: answer the input's tables by the button's object name.
struct TableAnswers {
    TouchJoystickButton* button;
    std::string name;
    sf::fps::HookToken held = 0, down = 0, up = 0;

    // Each hook captures this, directly and through its copy of live, so the object must stay at
    // the same address and outlive any question put to the tables.
    explicit TableAnswers(TouchJoystickButton* b) : button(b), name(b->gameObject()->Name()) {
        // The name check keeps a button from answering for another action, and the enabled check
        // silences a button that is switched off.
        auto live = [this](const std::string& action) {
            return button->IsActiveAndEnabled() && action == name;
        };
        // Held follows isOnPress, while down and up each match a single axis state. The bool the
        // table passes in is ignored.
        held = MobileInput::HeldButtons().Append(name, [=, this](const std::string& a, bool) { return live(a) && button->isOnPress; });
        down = MobileInput::DownButtons().Append(name, [=, this](const std::string& a, bool) { return live(a) && button->axisState == AxisState::Down; });
        up = MobileInput::UpButtons().Append(name, [=, this](const std::string& a, bool) { return live(a) && button->axisState == AxisState::Up; });
    }
};

using Probe = sftest::ButtonProbe;

class TouchControlsTest : public sftest::TouchScene {
protected:
    TouchJoystickButton* Button(const std::string& name, Vector2 center) {
        return Box(name, center, {100, 100})->AddComponent<TouchJoystickButton>();
    }
    // Tests give positions in canvas units, but the pointer calls expect screen positions.
    Vector2 Screen(Vector2 canvasPoint) const { return sf::UiScreen::CanvasToScreen(canvasPoint); }
};

// One entry is recorded per frame, 1 + 3 + 2 = 6 in all, and its three places show down, held and
// up. The frame that reports down does not yet report held; held starts with the next frame and
// ends in the one that reports up.
TEST_F(TouchControlsTest, ButtonWentDownAndWentUpLastExactlyOneUpdateEach) {
    TableAnswers glue(Button("Reload", {1100, 200}));
    Probe* probe = Watch("Reload");
    Frames(1);
    ASSERT_TRUE(sf::UiDriver::Down("Reload"));
    Frames(3);
    ASSERT_TRUE(sf::UiDriver::Up("Reload"));
    Frames(2);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"---", "D--", "-H-", "-H-", "--U", "---"}));
    EXPECT_EQ(glue.button->axisValue, 0.0f);
}

TEST_F(TouchControlsTest, ATapWithinOneFrameStillGoesDownThenUp) {
    TableAnswers glue(Button("Jump", {1100, 200}));
    Probe* probe = Watch("Jump");
    // The finger goes down and up before any frame runs, so the button has to spread the two over
    // successive updates. Held never shows.
    ASSERT_TRUE(sf::UiDriver::Press("Jump"));
    Frames(3);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"D--", "--U", "---"}));
}

TEST_F(TouchControlsTest, TheInputTurnsButtonAnswersIntoActivities) {
    TableAnswers glue(Button("Crouch", {1100, 200}));
    sf::GameObject* player = sf::CreateObject("Player");
    player->AddComponent<MobileInput>();
    // Only MobileInput was added by hand, so the test relies on it bringing the event handler
    // along on the same object.
    auto* hub = player->GetComponent<sf::fps::PlayerEventHandler>();
    Frames(1);
    sf::UiDriver::Press("Crouch");
    // Several frames follow the single press because a second toggle in any of them would switch
    // the crouch off again.
    Frames(3);
    EXPECT_TRUE(hub->Crouch.Active()) << "one press toggles once";
}

TEST_F(TouchControlsTest, ADisabledButtonAnswersNothing) {
    TouchJoystickButton* button = Button("Attack", {1100, 200});
    TableAnswers glue(button);
    Probe* probe = Watch("Attack");
    button->SetEnabled(false);
    sf::UiDriver::Down("Attack");
    Frames(3);
    sf::UiDriver::Up("Attack");
    Frames(2);
    EXPECT_EQ(probe->frames, std::vector<std::string>(5, "---"));

    button->SetEnabled(true);
    // The component is enabled again here, so the hooks would answer; this flag alone must keep
    // the touch out.
    button->isActivated = false;
    // Drops the five entries from the first half so that only the two frames below are compared.
    probe->frames.clear();
    sf::UiDriver::Press("Attack");
    Frames(2);
    EXPECT_EQ(probe->frames, std::vector<std::string>(2, "---")) << "a deactivated button takes no touch";
}

TEST_F(TouchControlsTest, SlidingOffReleasesUnlessSwipeOutIsOn) {
    for (bool swipeOut : {false, true}) {
        sf::Engine::Reset();
        // The answers from the previous pass point at a glue object that went out of scope with
        // it, so the tables are emptied before a new one is added.
        MobileInput::ResetTables();
        SetUp();
        TouchJoystickButton* button = Button("Attack", {1100, 200});
        button->enableSwipeOut = swipeOut;
        TableAnswers glue(button);
        sf::UiDriver::Down("Attack");
        Frames(2);
        ASSERT_EQ(button->axisState, AxisState::Press);
        // The button reaches 50 units to each side of (1100, 200), so this point lies well outside
        // it.
        sf::UiDriver::Move(Screen({600, 400}));
        Frames(1);
        // With swipe-out off, leaving the button already ends the hold; with it on, the hold lasts
        // although the finger is elsewhere.
        EXPECT_EQ(MobileInput::HeldButtons().Ask("Attack", true), swipeOut) << swipeOut;
        // The finger is lifted where it was moved to, not over the button, which must hear of it
        // all the same.
        sf::UiInput::PointerUp(0, Screen({600, 400}));
        Frames(2);
        EXPECT_FALSE(button->isOnTouch) << "lifting the finger anywhere lets go";
        EXPECT_EQ(button->axisState, AxisState::None);
    }
}

TEST_F(TouchControlsTest, ButtonEventsAndThePressedLook) {
    TouchJoystickButton* button = Button("Zoom", {1100, 200});
    button->pressedColor = {1, 0, 0, 1};
    std::vector<std::string> events;
    button->onDown.Add([&](TouchJoystickButton&) { events.push_back("down"); });
    // The cast cuts off decimals, so "press 1" needs a value of at least 1; 0.99 would read "press
    // 0".
    button->onPress.Add([&](TouchJoystickButton&, float v) { events.push_back("press " + std::to_string(int(v))); });
    button->onUp.Add([&](TouchJoystickButton&) { events.push_back("up"); });
    auto* image = button->GetComponent<sf::Image>();
    sf::UiDriver::Down("Zoom");
    Frames(2);
    EXPECT_EQ(image->color, sf::Color(1, 0, 0, 1));
    sf::UiDriver::Up("Zoom");
    Frames(1);
    EXPECT_EQ(image->color, sf::Color(1, 1, 1, 1));
    // Of the two frames with the finger down, the first gives "down" and only the second gives
    // "press".
    EXPECT_EQ(events, (std::vector<std::string>{"down", "press 1", "up"}));
}

// The offset is divided by the radius and limited to 1, and what lies beyond the dead zone is
// stretched back to the range 0 to 1. Each pointer event is followed by a frame, in which the axes
// are brought up to date.
TEST_F(TouchControlsTest, WalkStickGivesAxesFromTheKnobOffsetWithADeadZone) {
    sf::GameObject* base = Box("WalkController", {200, 200}, {200, 200});
    Box("Knob", {0, 0}, {60, 60}, base);
    auto* stick = base->AddComponent<sf::touch::TouchWalkStick>();
    stick->radius = 60;
    stick->deadZone = 0.2f;
    auto* knob = base->transform().Find("Knob")->gameObject()->GetComponent<sf::RectTransform>();
    Frames(1);
    sf::UiInput::PointerDown(0, Screen({200, 200}));
    Frames(1);
    // 5 / 60 is about 0.08, below the dead zone of 0.2, so the axis stays at exactly 0.
    sf::UiInput::PointerMove(0, Screen({205, 200}));  // inside the dead zone
    Frames(1);
    EXPECT_EQ(sf::touch::TouchAxes::Get("Horizontal"), 0.0f);
    // The offset of 150 is limited to the radius of 60, which gives (1 - 0.2) / 0.8 = 1.
    sf::UiInput::PointerMove(0, Screen({200, 350}));  // far beyond the radius, straight up
    Frames(1);
    EXPECT_NEAR(sf::touch::TouchAxes::Get("Vertical"), 1.0f, 1e-4f);
    EXPECT_NEAR(sf::touch::TouchAxes::Get("Horizontal"), 0.0f, 1e-4f);
    EXPECT_NEAR(knob->anchoredPosition().y, 60.0f, 1e-3f) << "the knob stays within the radius";
    sf::UiInput::PointerMove(0, Screen({230, 200}));  // half way right
    Frames(1);
    // An offset of 30 is half the radius, so the axis reads 0.375 and not 0.5; the stretch avoids
    // a jump at the edge of the dead zone.
    EXPECT_NEAR(sf::touch::TouchAxes::Get("Horizontal"), (0.5f - 0.2f) / 0.8f, 1e-3f);
    sf::UiInput::PointerUp(0, Screen({230, 200}));
    Frames(1);
    EXPECT_EQ(sf::touch::TouchAxes::Get("Horizontal"), 0.0f);
    // Letting go returns the knob to its centre as well as clearing the axis.
    EXPECT_EQ(knob->anchoredPosition(), Vector2(0, 0));
}

TEST_F(TouchControlsTest, LookPadTurnsWithTheFingersMovementPerFrame) {
    sf::GameObject* area = Box("LookPad", {900, 375}, {800, 700});
    auto* pad = area->AddComponent<sf::touch::TouchLookPad>();
    pad->scale = 0.5f;
    std::vector<std::string> calls;
    pad->onPointerDown.Add([&](sf::PointerEventData&) { calls.push_back("down"); });
    pad->onMoveStart.Add([&](Vector2) { calls.push_back("start"); });
    pad->onMoveEnd.Add([&] { calls.push_back("end"); });
    pad->onPointerUp.Add([&](sf::PointerEventData&) { calls.push_back("up"); });
    Frames(1);
    // Finger 1 is used here, so the pad must follow the finger that touched it and not just finger
    // 0.
    sf::UiInput::PointerDown(1, Screen({900, 375}));
    Frames(1);
    EXPECT_EQ(sf::touch::TouchAxes::Get("Mouse X"), 0.0f);
    sf::UiInput::PointerMove(1, Screen({920, 365}));
    Frames(1);
    // The finger moved 20 right and 10 down; at a scale of 0.5 that makes 10 and -5.
    EXPECT_NEAR(sf::touch::TouchAxes::Get("Mouse X"), 10.0f, 1e-3f);
    EXPECT_NEAR(sf::touch::TouchAxes::Get("Mouse Y"), -5.0f, 1e-3f);
    // The finger stays down but does not move in this frame. The axis holds the movement of one
    // frame, not a running total, so it must fall back to 0.
    Frames(1);
    EXPECT_EQ(sf::touch::TouchAxes::Get("Mouse X"), 0.0f) << "a resting finger does not turn";
    sf::UiInput::PointerUp(1, Screen({920, 365}));
    Frames(1);
    // The move events are nested inside the touch: the start comes after down, and the end comes
    // before up.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "start", "end", "up"}));
    EXPECT_FALSE(pad->IsTouched());
}

TEST_F(TouchControlsTest, AButtonCanForwardItsTouchToTheLookPadSoTheFireFingerAims) {
    // The game's fire button hands its pointer events to the look pad before its own handling.
    class AimingButton : public TouchJoystickButton {
    public:
        sf::touch::TouchLookPad* pad = nullptr;
        void OnPointerDown(sf::PointerEventData& d) override {
            // The pad is told first, so it already follows this finger when the button starts its
            // own handling.
            pad->OnPointerDown(d);
            TouchJoystickButton::OnPointerDown(d);
        }
        void OnPointerUp(sf::PointerEventData& d) override {
            pad->OnPointerUp(d);
            TouchJoystickButton::OnPointerUp(d);
        }
    };
    // The pad covers x from 700 to 1100 and y from 225 to 525, well away from the button, so it
    // can learn of this touch only through the forwarding.
    auto* pad = Box("LookPad", {900, 375}, {400, 300})->AddComponent<sf::touch::TouchLookPad>();
    pad->scale = 1.0f;
    auto* fire = Box("Attack", {200, 600}, {100, 100})->AddComponent<AimingButton>();
    fire->pad = pad;
    fire->enableSwipeOut = true;
    Frames(1);
    sf::UiDriver::Down("Attack");
    Frames(1);
    // Moves are not forwarded, so after OnPointerDown the pad has to track the finger by itself.
    // The point is still inside the button, whose edge lies at x = 250.
    sf::UiDriver::Move(Screen({230, 600}));
    Frames(1);
    // At a scale of 1 the 30 units moved arrive unchanged, and the button stays held meanwhile.
    EXPECT_NEAR(sf::touch::TouchAxes::Get("Mouse X"), 30.0f, 1e-3f);
    EXPECT_TRUE(fire->isOnPress);
    // A single lift must free both, which needs OnPointerUp to be forwarded just like the press.
    sf::UiInput::PointerUp(0, Screen({230, 600}));
    Frames(1);
    EXPECT_FALSE(pad->IsTouched());
    EXPECT_FALSE(fire->isOnTouch);
}

}  // namespace
