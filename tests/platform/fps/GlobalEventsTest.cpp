/*
 * Checks a registry that links parts of the game through event names. Send passes one payload to
 * every listener of a name that takes exactly that type, while Ask gets a value from the single
 * answerer of a name, or nothing. Both kinds are registered under a target address plus a key, and
 * that pair is what later replaces or removes them. Handlers write to a shared list of calls, so a
 * test can compare which of them ran and in what order.
 */
#include "platform/fps/GlobalEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace {

using sf::fps::GlobalEvents;

struct Body {
    std::string name;
};

// The registry is a member, so each test starts with an empty one. Of the integers only the
// addresses matter: they serve as the targets that own a listener.
class GlobalEventsTest : public ::testing::Test {
protected:
    GlobalEvents events;
    std::vector<std::string> calls;
    int controller = 0;
    int coins = 0;
    int hud = 0;
};

TEST_F(GlobalEventsTest, SendsReachListenersOfTheirPayloadTypeInOrder) {
    events.Register<Body*>("EnemyDeath", {&controller, "OnEnemyDeath"},
                           [&](Body* const& body) { calls.push_back("count " + body->name); });
    events.Register<Body*>("EnemyDeath", {&coins, "OnEnemyDeath"},
                           [&](Body* const& body) { calls.push_back("coins " + body->name); });
    events.Register("GameOver", {&controller, "OnGameOver"}, [&] { calls.push_back("over"); });
    events.Register<std::string>("Say", {&hud, "OnSay"}, [&](const std::string& text) { calls.push_back(text); });

    Body soldier{"soldier"};
    // The argument is a Body pointer, the type both listeners registered for. They run in the
    // order of registration, first the count and then the coins.
    events.Send("EnemyDeath", &soldier);
    events.Send("GameOver");
    // A string literal reaches the listener registered for std::string, so senders need not build
    // the string themselves.
    events.Send("Say", "hello");
    events.Send("UpdateEnemyRemain", 3);  // nobody listens: nothing happens
    EXPECT_EQ(calls, (std::vector<std::string>{"count soldier", "coins soldier", "over", "hello"}));
}

TEST_F(GlobalEventsTest, ListenerOfAnotherPayloadTypeIsSkippedWithAWarning) {
    // Must exist before the Send below, since the warning is written while sending.
    sf::log::Capture log;
    events.Register<int>("UpdateEnemyRemain", {&hud, "Wrong"}, [&](const int&) { calls.push_back("wrong"); });
    events.Register<float>("UpdateEnemyRemain", {&controller, "Right"}, [&](const float&) { calls.push_back("right"); });
    // The payload is a float, and it is not converted for the listener that wants an int. That one
    // is skipped, and the listener after it still runs.
    events.Send("UpdateEnemyRemain", 2.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"right"});
    EXPECT_TRUE(log.Contains("Global event 'UpdateEnemyRemain': listener 'Wrong' expects int, was sent float"));
}

TEST_F(GlobalEventsTest, ListenersAreIdentifiedByTargetAndKey) {
    events.Register("GameOver", {&controller, "OnGameOver"}, [&] { calls.push_back("first"); });
    events.Register("GameOver", {&hud, "OnGameOver"}, [&] { calls.push_back("hud"); });
    // The same target and key as the first registration, so its handler is swapped in place:
    // "replaced" keeps the first position, ahead of "hud".
    events.Register("GameOver", {&controller, "OnGameOver"}, [&] { calls.push_back("replaced"); });
    // Both halves of the identity must match. This call has the right target with another key, the
    // next one the right key with another target, and neither removes anything.
    events.Unregister("GameOver", {&controller, "OnOther"});
    events.Unregister("GameOver", {&coins, "OnGameOver"});
    events.Send("GameOver");
    EXPECT_EQ(calls, (std::vector<std::string>{"replaced", "hud"}));

    calls.clear();
    events.Unregister("GameOver", {&controller, "OnGameOver"});
    events.Send("GameOver");
    EXPECT_EQ(calls, std::vector<std::string>{"hud"});
}

TEST_F(GlobalEventsTest, ChangesDuringASendApplyFromTheNextOne) {
    events.Register("GameOver", {&controller, "Once"}, [&] {
        calls.push_back("once");
        // The handler removes itself and goes on using its captures, so the registry has to keep a
        // running handler alive until it returns. The listener added next waits for the following
        // Send.
        events.Unregister("GameOver", {&controller, "Once"});
        events.Register("GameOver", {&hud, "Late"}, [&] { calls.push_back("late"); });
    });
    events.Send("GameOver");
    EXPECT_EQ(calls, std::vector<std::string>{"once"});
    events.Send("GameOver");
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "late"}));
}

TEST_F(GlobalEventsTest, QueryHasOneAnswererAndTheNewestWins) {
    // No answer is an empty optional and not 0, so a caller can tell it from a real zero.
    EXPECT_EQ(events.Ask<int>("GetTimeLeft"), std::nullopt);

    sf::log::Capture log;
    events.RegisterQuery<int>("GetTimeLeft", {&controller, "GetTimeLeft"}, [] { return 90; });
    EXPECT_EQ(events.Ask<int>("GetTimeLeft"), 90);

    // A second level controller (the next scene's) takes over; the old one's unregistering
    // in its OnDisable must not silence the new one.
    int nextController = 0;
    events.RegisterQuery<int>("GetTimeLeft", {&nextController, "GetTimeLeft"}, [] { return 120; });
    EXPECT_TRUE(log.Contains("Query event 'GetTimeLeft': answerer 'GetTimeLeft' replaced by 'GetTimeLeft'"));
    // The stored answerer now belongs to nextController, so the old pair of target and key no
    // longer matches and the 120 stays available.
    events.UnregisterQuery("GetTimeLeft", {&controller, "GetTimeLeft"});
    EXPECT_EQ(events.Ask<int>("GetTimeLeft"), 120);

    events.UnregisterQuery("GetTimeLeft", {&nextController, "GetTimeLeft"});
    EXPECT_FALSE(events.HasAnswerer("GetTimeLeft"));
    EXPECT_EQ(events.Ask<int>("GetTimeLeft"), std::nullopt);
}

TEST_F(GlobalEventsTest, QueryAskedForAnotherTypeIsEmptyWithAWarning) {
    sf::log::Capture log;
    events.RegisterQuery<std::string>("GetEnemyInfo", {&controller, "GetEnemyInfo"}, [] { return std::string("3/10"); });
    EXPECT_EQ(events.Ask<std::string>("GetEnemyInfo"), "3/10");
    // Asking for an int does not convert the string or throw; the result is empty and the warning
    // is logged.
    EXPECT_EQ(events.Ask<int>("GetEnemyInfo"), std::nullopt);
    // Compared only up to "std::", because the full printed name of std::string differs between
    // standard libraries.
    EXPECT_TRUE(log.Contains("Query event 'GetEnemyInfo': answerer 'GetEnemyInfo' returns std::"));
}

// The 7 still arrives although the answerer is gone from the registry before it returns, so Ask
// must not depend on the stored entry after calling it. The second Ask finds nobody.
TEST_F(GlobalEventsTest, AnswererMayUnregisterWhileAnswering) {
    events.RegisterQuery<int>("GetCurrentLevel", {&controller, "Level"}, [&] {
        events.UnregisterQuery("GetCurrentLevel", {&controller, "Level"});
        return 7;
    });
    EXPECT_EQ(events.Ask<int>("GetCurrentLevel"), 7);
    EXPECT_EQ(events.Ask<int>("GetCurrentLevel"), std::nullopt);
}

}  // namespace
