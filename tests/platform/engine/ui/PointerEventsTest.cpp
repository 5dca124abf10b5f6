// Pointer event rules: who gets down, up, click, enter, exit and drags, per finger.
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/engine/ui/UiInput.h"

namespace {
using sf::UiInput;
using sf::Vector2;
using Events = std::vector<std::string>;

// Notes only releases, so it takes no drags away from a scroll view.
class UpRecorder : public sf::Component, public sf::IPointerUpHandler {
public:
    // Keeps a plain pointer to the caller's list, which must outlive this component.
    explicit UpRecorder(Events* log) : log_(log) {}
    void OnPointerUp(sf::PointerEventData&) override { log_->push_back(gameObject()->Name() + ":up"); }

private:
    Events* log_;
};

// Two recorded boxes, far enough apart that a point hits one or neither. What happens to them is
// appended to the events list as name and event, with the pointer id added after # for pointers
// other than finger 0.
class PointerEventsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        left = MakeBox("Left", canvas, {200, 200}, {100, 100});
        right = MakeBox("Right", canvas, {600, 200}, {100, 100});
        Record(left);
        Record(right);
    }
    sf::GameObject* canvas = nullptr;
    sf::GameObject* left = nullptr;
    sf::GameObject* right = nullptr;
};

TEST_F(PointerEventsTest, PressAndReleaseGivesDownUpClickInOrder) {
    ASSERT_TRUE(sf::UiDriver::Press("Left"));
    EXPECT_TRUE(events.empty());  // queued until the next frame starts
    Frames(1);
    // Even a press without movement is framed by enter and exit: when the finger lifts, nothing is
    // left hovering over the box.
    EXPECT_EQ(events, (Events{"Left:enter", "Left:down", "Left:up", "Left:click", "Left:exit"}));
}

TEST_F(PointerEventsTest, FingerSlidingOffKeepsTheUpButLosesTheClick) {
    UiInput::PointerDown(0, Screen({200, 200}));
    UiInput::PointerMove(0, Screen({203, 200}));  // under the drag threshold: still on the button
    UiInput::PointerMove(0, Screen({600, 200}));
    UiInput::PointerUp(0, Screen({600, 200}));
    Frames(1);
    // Once pressed, Left owns the touch, so the drag events and the up go to it although the
    // finger is over Right. Right gets only enter and exit. Releasing away from Left is what costs
    // the click.
    EXPECT_EQ(events, (Events{"Left:enter", "Left:down", "Left:exit", "Right:enter", "Left:begindrag", "Left:drag",
                              "Left:up", "Left:enddrag", "Right:exit"}));
}

TEST_F(PointerEventsTest, DraggedControlKeepsTheTouchOutsideItsRect) {
    std::vector<Vector2> drags;
    auto* stick = MakeBox("Stick", canvas, {400, 500}, {100, 100})->AddComponent<sf::EventTrigger>();
    // The lambda stores into a local vector, so the drag must be dispatched before this test
    // returns.
    stick->AddListener(sf::EventTriggerType::Drag, [&](sf::PointerEventData& d) { drags.push_back(d.position); });
    // The finger slides off the stick and ends on the Right box, which gets no drag.
    sf::UiDriver::Drag(Screen({400, 500}), Screen({600, 200}), 4);
    Frames(1);
    // Each of the four steps is about 90 units long, so the very first move passes the drag
    // threshold and every step gives one drag event.
    ASSERT_EQ(drags.size(), 4u);
    EXPECT_EQ(drags.back(), Screen({600, 200}));
    // Hovering and dragging are tracked separately: Right is entered by the finger while the stick
    // keeps the drag.
    EXPECT_NE(std::find(events.begin(), events.end(), "Right:enter"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "Right:drag"), events.end());
}

TEST_F(PointerEventsTest, TwoFingersOnTwoButtonsAreIndependent) {
    UiInput::PointerDown(0, Screen({200, 200}));
    UiInput::PointerDown(1, Screen({600, 200}));
    UiInput::PointerUp(1, Screen({600, 200}));
    Frames(1);
    EXPECT_EQ(events, (Events{"Left:enter", "Left:down", "Right:enter#1", "Right:down#1", "Right:up#1",
                              "Right:click#1", "Right:exit#1"}));
    // Lifting finger 1 must not disturb finger 0, which is still held on Left and gets its click
    // only on its own release.
    EXPECT_TRUE(sf::EventSystem::Get().IsPointerDown(0));
    EXPECT_EQ(sf::EventSystem::Get().TouchCount(), 1);
    events.clear();
    UiInput::PointerUp(0, Screen({200, 200}));
    Frames(1);
    EXPECT_EQ(events, (Events{"Left:up", "Left:click", "Left:exit"}));
}

TEST_F(PointerEventsTest, EventsBubbleToTheFirstAncestorWithAHandler) {
    sf::GameObject* panel = MakeBox("Panel", canvas, {400, 600}, {300, 200});
    sf::GameObject* row = MakeBox("Row", panel, {150, 100}, {200, 50});
    // Neither Label nor Row handles a click, so the press climbs two levels to the panel's button.
    // Child positions are measured from the parent's lower-left corner, which centres each box in
    // its parent.
    MakeBox("Label", row, {100, 25}, {100, 20});
    auto* button = panel->AddComponent<sf::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ASSERT_TRUE(sf::UiDriver::Press("Label"));
    sf::UiDriver::Flush();
    EXPECT_EQ(clicks, 1);
    // A button that is not interactable ignores the press, so the count stays at 1.
    button->interactable = false;
    sf::UiDriver::Press("Label");
    sf::UiDriver::Flush();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ButtonListenersRunInOrderAndRemoveByIdentity) {
    auto* button = left->AddComponent<sf::Button>();
    std::string calls;
    // Only the address matters: together with the name it identifies the action, so the value is
    // never read.
    const int owner = 0;
    button->onClick.AddListener([&] { calls += "a"; });
    button->onClick.AddListener(&owner, "Close", [&] { calls += "c"; });
    // A listener added without an owner can be removed only through the id returned here, so it is
    // kept.
    const sf::ListenerId b = button->onClick.AddListener([&] { calls += "b"; });
    // Taking an action off and putting it back leaves it registered exactly once, at the end.
    button->onClick.RemoveListener(&owner, "Close");
    button->onClick.AddListener(&owner, "Close", [&] { calls += "c"; });
    button->onClick.RemoveListener(&owner, "Close");
    button->onClick.AddListener(&owner, "Close", [&] { calls += "c"; });
    sf::UiDriver::Press("Left");
    Frames(1);
    // Close was added second but put back after b, so it now runs last. A duplicate registration
    // would show up as another c.
    EXPECT_EQ(calls, "abc");
    button->onClick.RemoveListener(b);
    sf::UiDriver::Press("Left");
    Frames(1);
    // With b removed by its id, the second press adds only "ac" to the earlier "abc".
    EXPECT_EQ(calls, "abcac");
}

TEST_F(PointerEventsTest, ScrollViewTakesOverATouchThatStartedOnItsButton) {
    sf::GameObject* view = MakeBox("View", canvas, {400, 450}, {300, 200});
    auto* scroll = view->AddComponent<sf::ScrollRect>();
    sf::GameObject* content = MakeBox("Content", view, {150, 100}, {300, 600});
    // The content covers the whole view, so it is made transparent to touches. Presses then reach
    // the item, or the view where no item lies.
    content->GetComponent<sf::Image>()->raycastTarget = false;
    scroll->content = content->GetComponent<sf::RectTransform>();
    scroll->SetVerticalNormalizedPosition(1);  // top row showing
    sf::GameObject* item = MakeBox("Item", content, {150, 550}, {200, 50});
    item->AddComponent<UpRecorder>(&events);
    int clicks = 0;
    item->AddComponent<sf::Button>()->onClick.AddListener([&] { ++clicks; });
    // Taken after the scroll position is set, because scrolling moves the item on the screen.
    const Vector2 start = sf::UiScreen::CanvasToScreen(item->GetComponent<sf::RectTransform>()->WorldCenter());

    UiInput::PointerDown(0, start);
    UiInput::PointerMove(0, start + Vector2(0, 50));
    // Processes the queue while the finger is still down, so the state in the middle of the
    // gesture can be checked.
    sf::UiDriver::Flush();
    // The button let go of the touch as soon as the scroll view began to drag.
    EXPECT_EQ(events, (Events{"Item:up"}));
    EXPECT_FALSE(item->GetComponent<sf::Button>()->IsPressed());
    UiInput::PointerMove(0, start + Vector2(0, 100));
    UiInput::PointerUp(0, start + Vector2(0, 100));
    Frames(1);
    EXPECT_EQ(clicks, 0);
    // The real release sends no second up to the item, since it has already been told to let go.
    EXPECT_EQ(events.size(), 1u);
    // The content is 600 high in a view of 200, so 400 can scroll. Moving up by 100 takes the
    // position from 1 to 1 - 100 / 400 = 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-3f);  // 100 of 400 px of overflow
    // Dragging past the end stops at the end.
    sf::UiDriver::Drag(start, start + Screen({0, 1000}), 5);
    Frames(1);
    // Only 300 of the overflow remain, so a drag of 1000 is held at the bottom, which is 0.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(PointerEventsTest, MouseHoverEntersAndExitsWithoutAPress) {
    UiInput::PointerMove(sf::kMouseLeft, Screen({200, 200}));
    UiInput::PointerMove(sf::kMouseLeft, Screen({600, 200}));
    Frames(1);
    // The mouse has pointer id -1 and hovers with no button down. There is no exit from Right
    // because the pointer still rests on it, which the next check confirms.
    EXPECT_EQ(events, (Events{"Left:enter#-1", "Left:exit#-1", "Right:enter#-1"}));
    EXPECT_TRUE(sf::EventSystem::Get().IsPointerOverGameObject(sf::kMouseLeft));
}

}  // namespace
