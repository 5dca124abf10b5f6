/*
 * Actions are queued from the test or from a second thread, frames are stepped, and the recorded
 * results show what ran, when and in which order. Plain actions and asynchronous events are due in
 * the next frame, while delayed actions wait until enough scaled game time has passed. The queue's
 * object has to outlive scene loads. First use from a foreign thread is tested in a process of its
 * own, since any earlier test would already have set the queue up.
 */
#include "game/ads/MirelEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {

class MirelEventManagerTest : public sftest::EngineTest {
protected:
    std::vector<std::string> ran;
};

TEST_F(MirelEventManagerTest, ActionsQueuedInOneFrameRunInOrderInTheNext) {
    sf::log::Capture log;
    // name is captured by value: it points to a literal that lives as long as the program, whereas
    // a reference to the loop variable would dangle by the time the action runs.
    for (const char* name : {"a", "b", "c"}) MirelEventManager::QueueRunMainThread([this, name] { ran.push_back(name); });
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    // One log line stands for the whole batch of three actions, not one for each.
    EXPECT_EQ(log.Count(MirelEventManager::kActionQueuesLog), 1u);

    Frames(2);  // nothing pending: no repeat, no log line
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(log.Count(MirelEventManager::kActionQueuesLog), 1u);
}

TEST_F(MirelEventManagerTest, WorkQueuedWhileAStepRunsWaitsForTheNextFrame) {
    // The action adds to the queue while the queue is being worked off. The new entry must neither
    // run in the same frame nor disturb the batch in progress.
    MirelEventManager::QueueRunMainThread([this] {
        ran.push_back("first");
        MirelEventManager::QueueRunMainThread([this] { ran.push_back("second"); });
    });
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MirelEventManagerTest, ADelayedActionRunsInTheFrameItsStepsReachTheDelay) {
    // The longer delay is queued first, so the result shows that the due time decides and not the
    // queue order. Steps of 0.25 add up exactly in binary, which puts 0.5 on the second frame and
    // 1.0 on the fourth with no rounding.
    MirelEventManager::QueueRunMainThread([this] { ran.push_back("late"); }, 1.0f);
    MirelEventManager::QueueRunMainThread([this] { ran.push_back("early"); }, 0.5f);
    Frames(1, 0.25f);
    EXPECT_TRUE(ran.empty());
    Frames(1, 0.25f);  // 0.5 reached
    EXPECT_EQ(ran, std::vector<std::string>{"early"});
    Frames(1, 0.25f);
    EXPECT_EQ(ran.size(), 1u);
    Frames(1, 0.25f);  // 1.0 reached
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late"}));
    Frames(4, 0.25f);
    EXPECT_EQ(ran.size(), 2u);  // each runs once
}

TEST_F(MirelEventManagerTest, DelayedActionsWaitOnGameTime) {
    MirelEventManager::QueueRunMainThread([this] { ran.push_back("x"); }, 0.5f);
    sf::Time::SetTimeScale(0);
    // With a time scale of 0 these frames add nothing to the delay, however many there are.
    Frames(100);
    EXPECT_TRUE(ran.empty());
    sf::Time::SetTimeScale(1);
    // At the default step of 0.02 s, 0.5 s takes 25 frames; the extra one absorbs rounding in the
    // sum.
    Frames(26);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(MirelEventManagerTest, WorkFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    // The main thread sets the queue up first, because a foreign thread that queues does not
    // create it.
    MirelEventManager::GetInstance();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread other([&] {
        for (int i = 0; i < 100; ++i) MirelEventManager::QueueRunMainThread([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // Joining first means that all 100 actions are queued before the frame, and that ranOn is read
    // and written by this thread alone.
    other.join();
    EXPECT_TRUE(ranOn.empty());
    Frames(1);
    ASSERT_EQ(ranOn.size(), 100u);
    for (auto id : ranOn) EXPECT_EQ(id, main);
}

TEST_F(MirelEventManagerTest, NamedEventsFireNowOrNextFrameOnlyForRegisteredNames) {
    std::vector<int> got;
    const auto id = MirelEventManager::RegisterEvent("E", [&](const CustomEventArgs& a) { got.push_back(a.IntArg); });
    CustomEventArgs args;
    args.IntArg = 7;
    // The handler runs inside this call, so the value is there without a frame.
    MirelEventManager::FireEvent("E", args);
    EXPECT_EQ(got, std::vector<int>{7});

    args.IntArg = 8;
    MirelEventManager::FireAsyncEvent("E", args);
    MirelEventManager::FireAsyncEvent("Nobody", args);  // ignored
    EXPECT_EQ(got.size(), 1u);
    Frames(1);
    EXPECT_EQ(got, (std::vector<int>{7, 8}));

    // Removal needs the id that RegisterEvent returned. Afterwards both ways of firing find no
    // handler, and got keeps its two values.
    MirelEventManager::RemoveEvent("E", id);
    MirelEventManager::FireEvent("E", args);
    MirelEventManager::FireAsyncEvent("E", args);
    Frames(1);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(MirelEventManagerTest, TheQueueSurvivesSceneLoadsAndIsCreatedOnce) {
    sf::SceneManager::Register("QueueTestNext", [] { sf::CreateObject("NextSceneObject"); });
    // The Ref tests false once its object is destroyed, which a raw pointer could not tell.
    const sf::Ref<MirelEventManager> first(MirelEventManager::GetInstance());
    EXPECT_EQ(first->gameObject()->Name(), MirelEventManager::kObjectName);
    sf::SceneManager::LoadScene("QueueTestNext");
    Frames(1);
    // Without proof that the new scene came up, a surviving queue would prove nothing.
    ASSERT_NE(sf::Find("NextSceneObject"), nullptr) << "the scene was not loaded";
    ASSERT_TRUE(first) << "the queue's object went with the old scene";
    EXPECT_EQ(MirelEventManager::GetInstance(), first.Get());
    int objects = 0;
    // The comparison adds 1 for each object with the queue's name, so a second copy would give 2.
    for (const auto& object : engine().Objects()) objects += object->Name() == MirelEventManager::kObjectName;
    EXPECT_EQ(objects, 1);
    MirelEventManager::QueueRunMainThread([this] { ran.push_back("after the load"); });
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"after the load"});
}

}  // namespace

// The engine's thread is the main thread even when a bridge thread is the first to queue: that
// thread creates nothing, and the main thread still sets the queue up whenever it needs it.
// Run in a fresh process, so nothing has used the queue before.
TEST(MirelEventManagerFirstUse, ABridgeThreadQueuingFirstDoesNotBecomeTheMainThread) {
    // In this style the child process runs the test binary anew instead of going on from a fork,
    // so statics set by earlier tests are not carried into it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 0 needs both halves: no queue object after the foreign thread queued, and the main
    // thread's action run within a single step. The reset between them gives the second half an
    // empty world.
    EXPECT_EXIT(
        {
            sf::Engine::Reset();
            bool bridgeRan = false;
            std::thread bridge([&] { MirelEventManager::QueueRunMainThread([&] { bridgeRan = true; }); });
            bridge.join();
            const bool createdOffTheMainThread = sf::Find(MirelEventManager::kObjectName) != nullptr;
            sf::Engine::Reset();  // the queue's object goes with the old world
            bool mainRan = false;
            MirelEventManager::QueueRunMainThread([&] { mainRan = true; });
            sf::Engine::Get().Step(0.02f);
            std::exit(!createdOffTheMainThread && mainRan ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
