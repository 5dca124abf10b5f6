// The input facade over injected events: what scripts read frame by frame, and what reaches
// the interface's pointer queue.
#include <gtest/gtest.h>

#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"
#include "support/EngineFixture.h"

namespace {

using sf::Input;
using sf::TouchPhase;
using sf::Vector2;

// Drives the input facade with injected events and checks what its queries answer frame by frame.
// An injected event waits for the next frame, so the tests inject, step with Frames, then read.
// Down and up edges, deltas, the wheel and typed text last for that one frame, while held keys,
// the mouse position and fingers still down carry over. Touches and the left mouse button also
// arrive at the EventSystem as pointers, and the last two tests compare both sides.
class InputTest : public sftest::EngineTest {
protected:
    // Folds the three key queries into one string, so a single comparison also catches an edge
    // that should not be there. The middle part is always present: "down held" on the first frame,
    // "held" after it, "- up" on release and "-" at rest.
    std::string Key(const char* name) {
        return std::string(Input::GetKeyDown(name) ? "down " : "") + (Input::GetKey(name) ? "held" : "-") +
               (Input::GetKeyUp(name) ? " up" : "");
    }
    std::string Button(int b) {
        return std::string(Input::GetMouseButtonDown(b) ? "down " : "") + (Input::GetMouseButton(b) ? "held" : "-") +
               (Input::GetMouseButtonUp(b) ? " up" : "");
    }
};

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    EXPECT_EQ(Key(sf::keys::kW), "-") << "without any input the facade answers no";
    Input::InjectKey(sf::keys::kW, true);
    EXPECT_EQ(Key(sf::keys::kW), "-") << "injected input waits for the next frame";
    Frames(1);
    EXPECT_EQ(Key(sf::keys::kW), "down held");
    Input::InjectKey(sf::keys::kW, true);  // a repeat while held changes nothing
    Frames(1);
    EXPECT_EQ(Key(sf::keys::kW), "held");
    Frames(1);
    EXPECT_EQ(Key(sf::keys::kW), "held");
    Input::InjectKey(sf::keys::kW, false);
    Frames(1);
    EXPECT_EQ(Key(sf::keys::kW), "- up");
    Frames(1);
    EXPECT_EQ(Key(sf::keys::kW), "-");

    // Tapped within one frame: both edges show in that frame, and other keys stay apart.
    Input::InjectKey(sf::keys::kSpace, true);
    Input::InjectKey(sf::keys::kSpace, false);
    Input::InjectKey(sf::keys::kLeftShift, true);
    Frames(1);
    // The key is already up again when the frame is read, so a script that polls only GetKey would
    // miss this tap; the down edge still shows it.
    EXPECT_EQ(Key(sf::keys::kSpace), "down - up");
    EXPECT_EQ(Key(sf::keys::kLeftShift), "down held");
    EXPECT_EQ(Key(sf::keys::kR), "-");
}

TEST_F(InputTest, MouseButtonsPositionDeltaAndWheelPerFrame) {
    Input::InjectMousePosition({100, 200});
    // This frame settles the starting position, so the next delta is measured from (100, 200).
    Frames(1);
    Input::InjectMousePosition({130, 190});
    Input::InjectMousePosition({140, 180});
    Input::InjectScroll({0, 2});
    Input::InjectMouseButton(1, true);
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vector2(140, 180));
    // In x the steps are 30 + 10 = 40, in y they are -10 - 10 = -20.
    EXPECT_EQ(Input::mouseDelta(), Vector2(40, -20)) << "two moves in one frame add up";
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    EXPECT_EQ(Button(1), "down held");
    EXPECT_EQ(Button(0), "-");
    Input::InjectMouseDelta({5, 3});  // a locked cursor turns the view without moving
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vector2(140, 180));
    EXPECT_EQ(Input::mouseDelta(), Vector2(5, 3));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Button(1), "held");
    Input::InjectMouseButton(1, false);
    Frames(1);
    EXPECT_EQ(Button(1), "- up");
    EXPECT_EQ(Input::mouseDelta(), Vector2(0, 0));
}

TEST_F(InputTest, TwoFingersKeepTheirIdsThroughTheirPhasesAndReachTheInterface) {
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Input::InjectTouch(1, TouchPhase::Began, {900, 300});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(sf::EventSystem::Get().TouchCount(), 2) << "touches are the interface's pointers too";

    Input::InjectTouch(1, TouchPhase::Moved, {880, 320});
    Frames(1);
    // Finger 0 sent no event this frame; a finger that stays down is still listed, with no
    // movement.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(-20, 20));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(880, 320));

    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "a lifted finger shows as ended for one frame";
    // The interface drops a lifted finger in the very frame it lifts, while the facade still lists
    // it there with phase Ended, so the two counts differ for one frame.
    EXPECT_EQ(sf::EventSystem::Get().TouchCount(), 1);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes a position in the current list, not a finger id: with finger 0 gone, finger 1
    // moves to index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // A default touch has the same id as a real first finger, so only touchCount tells whether an
    // index is valid.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads as a default touch";

    // A move or lift of a finger that is not down is ignored.
    Input::InjectTouch(7, TouchPhase::Moved, {1, 1});
    Input::InjectTouch(7, TouchPhase::Ended, {1, 1});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TheMouseIsTheInterfacesLeftPointerAndTypingReachesIt) {
    Input::InjectMousePosition({50, 60});
    Input::InjectMouseButton(0, true);
    Frames(1);
    EXPECT_TRUE(sf::EventSystem::Get().IsPointerDown(sf::kMouseLeft));
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse is not a finger for the game's touch reading";
    Input::InjectMouseButton(0, false);
    Input::InjectText("Olá");
    Frames(1);
    EXPECT_FALSE(sf::EventSystem::Get().IsPointerDown(sf::kMouseLeft));
    EXPECT_EQ(Input::inputString(), "Olá");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
