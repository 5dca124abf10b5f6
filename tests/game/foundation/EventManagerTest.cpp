/*
 * Pins down the contract of an event bus keyed by name, where the callbacks under a name share one
 * signature. Adding, removing or triggering with another signature must throw an EventBusError,
 * whose text is compared in full. Callbacks write into recorders or a local list, and the tests
 * compare those lists to show who ran, in what order and with which payload. The fixture gives
 * each of its tests a new bus and two empty recorders, while the last test works on the bus that
 * is shared by the whole process.
 */
#include "game/foundation/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "platform/engine/Engine.h"

namespace {

// The expected messages below spell this name out as ON_MONEYNUM_CHANGED, so a change to the
// constant's text has to be made there too.
const std::string kMoney = EventStringEnum::OnMoneyNumChanged;

// A script-like subscriber that records what reached it.
struct Recorder {
    std::vector<std::string> calls;
    void OnNone() { calls.push_back("none"); }
    void OnInt(int value) { calls.push_back("int " + std::to_string(value)); }
    void OnText(const std::string& text) { calls.push_back("text " + text); }
    // Joins the values in parameter order, so a lost or swapped argument shows up in the text:
    // "a", 2 and true become "a 2 true".
    void OnThree(std::string a, int b, bool c) {
        calls.push_back(a + " " + std::to_string(b) + " " + (c ? "true" : "false"));
    }
};

// Turns a failure into text that can be compared. Only EventBusError is caught, so an exception of
// an unrelated type escapes and fails the test. An action that throws nothing gives the marker
// text, which equals none of the expected messages.
std::string ThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const EventBusError& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

class EventManagerTest : public ::testing::Test {
protected:
    EventManager bus;
    Recorder first;
    Recorder second;
};

TEST_F(EventManagerTest, TriggerMismatchNamesTheArityAndCallsNoListener) {
    bus.AddEventListener(kMoney, EventCallback<int>(&first, &Recorder::OnInt));
    // The texts are compared character for character, spelling and spacing included, so a change
    // of wording in the bus must be repeated here.
    const std::string head = "triggerEvnet ON_MONEYNUM_CHANGED error : eventCode of parameters are not match.";
    struct Case {
        std::function<void()> trigger;
        std::string message;
    };
    // The listener wants one int, and the cases offer zero, one, two and three values. Without a
    // payload the message is the bare head; with one it names the wanted and the given type; with
    // more it lists the given ones in brackets.
    const std::vector<Case> cases = {
        {[&] { bus.TriggerEvent(kMoney); }, head},
        {[&] { bus.TriggerEvent<std::string>(kMoney, "300"); },
         head + " Needed type Callback<int>, given p1 type std::string."},
        {[&] { bus.TriggerEvent(kMoney, 1.5f, true); },
         head + " Needed typeCallback<int>, given p1 p2 type [float], [typebool]."},
        {[&] { bus.TriggerEvent(kMoney, std::string("a"), 2, 3.0); },
         head + " Needed typeCallback<int>, given p1 p2 p3 type [std::string], [typeint],[4]."},
    };
    for (const Case& c : cases) EXPECT_EQ(ThrownMessage(c.trigger), c.message);
    EXPECT_TRUE(first.calls.empty());
}

// One int callback is subscribed, then two additions and two removals with other signatures are
// tried. Each must throw and leave the list as it was.
TEST_F(EventManagerTest, AddAndRemoveMismatchLeaveTheSubscriptionsIntact) {
    bus.AddEventListener(kMoney, EventCallback<int>(&first, &Recorder::OnInt));
    struct Case {
        std::function<void()> action;
        std::string message;
    };
    // The wanted type comes from the callback already in the list, the given one from the callback
    // passed in, which each case appends.
    const std::string need = "  need Listener eventCode Is Callback<int> , given listener eventCode Is ";
    const std::vector<Case> cases = {
        {[&] { bus.AddEventListener(kMoney, EventCallback<>(&second, &Recorder::OnNone)); },
         "trying to add incorrect eventCode Is ON_MONEYNUM_CHANGED" + need + "Callback."},
        {[&] { bus.AddEventListener(kMoney, EventCallback<std::string>(&second, &Recorder::OnText)); },
         "trying to add incorrect eventCode Is ON_MONEYNUM_CHANGED" + need + "Callback<std::string>."},
        {[&] { bus.RemoveEventListener(kMoney, EventCallback<std::string, int, bool>(&first, &Recorder::OnThree)); },
         "trying to remove incorrect eventCode Is ON_MONEYNUM_CHANGED" + need + "Callback<std::string, int, bool>."},
        {[&] { bus.RemoveEventListener(kMoney, EventCallback<>(&first, &Recorder::OnNone)); },
         "trying to remove incorrect eventCode Is ON_MONEYNUM_CHANGED" + need + "Callback."},
    };
    for (const Case& c : cases) EXPECT_EQ(ThrownMessage(c.action), c.message);

    // Had an addition slipped in, this trigger would throw or reach second; had a removal worked,
    // first would stay empty.
    bus.TriggerEvent<int>(kMoney, 300);
    EXPECT_EQ(first.calls, std::vector<std::string>{"int 300"});
    EXPECT_TRUE(second.calls.empty());
}

TEST_F(EventManagerTest, PayloadsArriveInOrderAndTextLiteralsAsStrings) {
    bus.AddEventListener("CHOOSE", EventCallback<std::string, int, bool>(&first, &Recorder::OnThree));
    bus.AddEventListener("SELECTED", EventCallback<std::string>(&first, &Recorder::OnText));
    bus.TriggerEvent("CHOOSE", std::string("ChooseMapBtn2"), 2, true);
    // No type is named here, so the bus itself has to treat the literal as std::string; passed on
    // as a character pointer it would not match the listener's signature.
    bus.TriggerEvent("SELECTED", "ChooseMapBtn3");
    EXPECT_EQ(first.calls, (std::vector<std::string>{"ChooseMapBtn2 2 true", "text ChooseMapBtn3"}));
}

// Removal compares the target and the name, or the object and the member function, but not the
// callable. That is why a new callback with an empty body can take off an existing one.
TEST_F(EventManagerTest, FreshlyBuiltCallbackRemovesTheLastMatchingSubscription) {
    std::vector<std::string> order;
    // Each callable ignores the payload and logs its own label. The label is copied into it, while
    // order is captured by reference and so collects from all three.
    const auto logAs = [&](const std::string& who) { return [&order, who](int) { order.push_back(who); }; };
    bus.AddEventListener(kMoney, EventCallback<int>(&first, "log", logAs("first")));
    bus.AddEventListener(kMoney, EventCallback<int>(&second, "log", logAs("second")));
    bus.AddEventListener(kMoney, EventCallback<int>(&first, "log", logAs("first again")));

    // Another name or another target matches nothing.
    bus.RemoveEventListener(kMoney, EventCallback<int>(&first, "other", [](int) {}));
    bus.RemoveEventListener(kMoney, EventCallback<int>(&order, "log", [](int) {}));
    // Two subscriptions match &first and "log": the first and the third. The later one goes, so
    // the trigger logs "first", "second"; removing the earlier one would give "second", "first
    // again".
    bus.RemoveEventListener(kMoney, EventCallback<int>(&first, "log", [](int) {}));
    bus.TriggerEvent(kMoney, 5);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    // Member callbacks are matched by object and member function.
    bus.AddEventListener(kMoney, EventCallback<int>(&first, &Recorder::OnInt));
    // The member function matches but the object does not, so nothing is removed and 6 still
    // arrives. The next removal names the right object, and 7 is no longer heard.
    bus.RemoveEventListener(kMoney, EventCallback<int>(&second, &Recorder::OnInt));
    bus.TriggerEvent(kMoney, 6);
    bus.RemoveEventListener(kMoney, EventCallback<int>(&first, &Recorder::OnInt));
    bus.TriggerEvent(kMoney, 7);
    EXPECT_EQ(first.calls, std::vector<std::string>{"int 6"});
}

// Removing the last callback leaves an empty list under the name. With nothing in it to compare
// against, an int and a std::string payload both pass without throwing.
TEST_F(EventManagerTest, NameStaysKnownAfterItsLastListenerIsRemoved) {
    bus.AddEventListener(kMoney, EventCallback<int>(&first, &Recorder::OnInt));
    bus.RemoveEventListener(kMoney, EventCallback<int>(&first, &Recorder::OnInt));
    EXPECT_TRUE(bus.IsContainsEvent(kMoney));
    bus.TriggerEvent<int>(kMoney, 1);
    bus.TriggerEvent(kMoney, std::string("an empty list checks nothing"));
    EXPECT_TRUE(first.calls.empty());

    // An empty list takes any signature again.
    bus.AddEventListener(kMoney, EventCallback<>(&first, &Recorder::OnNone));
    bus.TriggerEvent(kMoney);
    EXPECT_EQ(first.calls, std::vector<std::string>{"none"});

    // Removing under a name that was never added does nothing, and must not create that name as a
    // side effect.
    bus.RemoveEventListener("UNKNOWN", EventCallback<>(&first, &Recorder::OnNone));
    EXPECT_FALSE(bus.IsContainsEvent("UNKNOWN"));
    bus.Clear();
    EXPECT_FALSE(bus.IsContainsEvent(kMoney));
}

TEST_F(EventManagerTest, ChangesDuringATriggerApplyFromTheNextTrigger) {
    // Takes itself off while it is running, through a second callback with the same target and
    // name.
    const EventCallback<int> leaving(&first, "leave", [&](int value) {
        first.OnInt(value);
        bus.RemoveEventListener(kMoney, EventCallback<int>(&first, "leave", [](int) {}));
    });
    // Adds one more OnInt subscription on each call, so the list grows with every trigger.
    const EventCallback<int> inviting(&second, "invite", [&](int value) {
        second.OnInt(value);
        bus.AddEventListener(kMoney, EventCallback<int>(&second, &Recorder::OnInt));
    });
    bus.AddEventListener(kMoney, leaving);
    bus.AddEventListener(kMoney, inviting);

    // The OnInt added during this trigger is already subscribed when it ends but has not been
    // called, so second holds one entry and not two.
    bus.TriggerEvent(kMoney, 1);
    EXPECT_EQ(first.calls, std::vector<std::string>{"int 1"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"int 1"});

    // The list is now inviting plus the OnInt from the first trigger, which makes two "int 2"
    // entries. The OnInt added by this round stays silent, and leaving is gone.
    bus.TriggerEvent(kMoney, 2);
    EXPECT_EQ(first.calls, std::vector<std::string>{"int 1"});
    EXPECT_EQ(second.calls, (std::vector<std::string>{"int 1", "int 2", "int 2"}));
}

TEST_F(EventManagerTest, MismatchMidListStopsAfterTheEarlierCallbacksRan) {
    // Only a list edited directly can mix signatures; the bus still refuses to call the
    // odd one out with the wrong payload.
    bus.AddEventListener(kMoney, EventCallback<int>(&first, &Recorder::OnInt));
    // Pushing straight into the list bypasses the signature check in AddEventListener. The order
    // becomes int, std::string, int.
    bus.EventDict()[kMoney].push_back(
        std::make_shared<const EventCallback<std::string>>(&second, &Recorder::OnText));
    bus.EventDict()[kMoney].push_back(std::make_shared<const EventCallback<int>>(&second, &Recorder::OnInt));

    EXPECT_EQ(ThrownMessage([&] { bus.TriggerEvent(kMoney, 7); }),
              "triggerEvnet ON_MONEYNUM_CHANGED error : eventCode of parameters are not match. "
              "Needed type Callback<std::string>, given p1 type int.");
    // Signatures are checked callback by callback: the first receives 7, the second throws, and
    // the third is not reached although its signature fits.
    EXPECT_EQ(first.calls, std::vector<std::string>{"int 7"});
    EXPECT_TRUE(second.calls.empty());
}

// The bus is no scene object: a listener of one scene hears what the next triggers, across the
// engine's world being torn down and rebuilt.
TEST(EventDispatcherTest, OneBusForTheWholeRun) {
    Recorder listener;
    EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
        kMoney, EventCallback<int>(&listener, &Recorder::OnInt));
    sf::Engine::Reset();
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(kMoney, 5);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"int 5"});
    // The bus outlives this test and the callback refers to a local recorder, so without this
    // removal a later trigger of the same event would call into a destroyed object.
    EventDispatcher::GetInstance().GetEventManagerInstance().RemoveEventListener(
        kMoney, EventCallback<int>(&listener, &Recorder::OnInt));
}

}  // namespace
