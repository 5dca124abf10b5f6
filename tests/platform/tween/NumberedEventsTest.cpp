/*
 * Checks an event hub that routes each dispatch by integer number to the listeners subscribed
 * under it. Handlers made by the fixture's helper append a string to one shared list, so a test
 * compares that list with the calls it expects, in order. The cases cover payloads, the identity
 * of a listener and subscriptions changed from inside a running handler.
 */
#include "platform/tween/NumberedEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sf::tween::NumberedEvents;

constexpr int kPause = 11;
constexpr int kDoubleReward = 19;

class NumberedEventsTest : public ::testing::Test {
protected:
    // Subscribes a handler that logs "<name>" or "<name>:<int payload>".
    void Log(int eventId, const void* target, const std::string& name) {
        events.Subscribe(eventId, {target, name}, [this, name](const std::any& payload) {
            // The pointer form of any_cast gives null for an empty or differently typed payload
            // instead of throwing, so one handler serves both kinds of dispatch.
            const int* value = std::any_cast<int>(&payload);
            calls.push_back(value ? name + ":" + std::to_string(*value) : name);
        });
    }

    NumberedEvents events;
    std::vector<std::string> calls;
    int a = 0;
    int b = 0;
};

TEST_F(NumberedEventsTest, DispatchReachesOnlyThatNumberWithOrWithoutPayload) {
    Log(kPause, &a, "pause");
    Log(kDoubleReward, &b, "double");
    events.Dispatch(kPause);
    events.Dispatch(kDoubleReward, 40);
    events.Dispatch(5);  // nobody listens: nothing happens
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "double:40"}));
}

TEST_F(NumberedEventsTest, ListenersAreIdentifiedByTargetAndKey) {
    Log(kPause, &a, "pause");
    Log(kPause, &b, "pause");
    Log(kPause, &a, "pause");  // the same listener again replaces, it does not double
    // The target matches but the key does not, so this must remove nothing and both listeners
    // still run below.
    events.Unsubscribe(kPause, {&a, "other"});
    events.Dispatch(kPause);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "pause"}));

    calls.clear();
    events.Unsubscribe(kPause, {&a, "pause"});
    events.Unsubscribe(kPause, {&b, "pause"});
    events.Dispatch(kPause);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(events.HasSubscribers(kPause));
}

TEST_F(NumberedEventsTest, ChangesDuringADispatchApplyFromTheNextOne) {
    // The handler removes itself and adds "late" while its own dispatch is running; "late" must
    // stay silent until the second dispatch.
    events.Subscribe(kPause, {&a, "once"}, [this](const std::any&) {
        calls.push_back("once");
        events.Unsubscribe(kPause, {&a, "once"});
        Log(kPause, &b, "late");
    });
    events.Dispatch(kPause);
    EXPECT_EQ(calls, std::vector<std::string>{"once"});
    events.Dispatch(kPause);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "late"}));
}

}  // namespace
