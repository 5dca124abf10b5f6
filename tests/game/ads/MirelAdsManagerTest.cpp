/*
 * Each test sends a request to the ads manager, plays the bridge's answers through a fake bridge
 * on another thread, then steps frames and looks at what came back. Callbacks are expected only
 * after a frame has run, on the thread that steps the engine, while log lines are expected at
 * once. The counted native requests share one static number, so the fixture resets it for each
 * test.
 */
#include "game/ads/MirelAdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "game/ads/FakeAdBridge.h"
#include "game/ads/MirelAdsCheckRewardEnable.h"
#include "game/ads/MirelEventManager.h"
#include "game/ads/ShowBanner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

namespace {

using sf::adbridge::AdCallback;

class MirelAdsManagerTest : public sftest::EngineTest {
protected:
    // Both values are static and outlive a test. Without the reset, calls counted by one test
    // would change when the next one shows its ad.
    void SetUp() override {
        EngineTest::SetUp();
        MirelAdsManager::adCount = 0;
        MirelAdsManager::IsRewardEnable = true;
    }
    // The gate flag is restored here too, because a failed assertion can end a test while it is
    // still false.
    void TearDown() override {
        MirelAdsManager::IsRewardEnable = true;
        EngineTest::TearDown();
    }
    MirelAdsManager& ads() { return *MirelAdsManager::GetInstance(); }
    sftest::FakeAdBridge& bridge() { return *scope.bridge; }

    // Asks for a rewarded video whose answers are noted with the thread they ran on.
    void AskReward(bool withCallback = true) {
        std::function<void(bool)> callback;
        if (withCallback)
            callback = [this](bool ok) {
                results.push_back(ok);
                threads.push_back(std::this_thread::get_id());
            };
        // The skip callback notes its thread as well, so threads gets one entry for each callback
        // that runs, whichever kind it is.
        ads().ShowReward(callback, [this] {
            ++skips;
            threads.push_back(std::this_thread::get_id());
        });
        // The count adds up over a test, so this helper fits only the first request; a second one
        // would find 2 here.
        ASSERT_EQ(bridge().Count("showAd", MirelAdsManager::REWARD_01), 1);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the fake bridge is in
    // place for the whole test.
    sftest::FakeBridgeScope scope;
    std::vector<bool> results;
    std::vector<std::thread::id> threads;
    int skips = 0;
};

TEST_F(MirelAdsManagerTest, ACompletedVideoRewardsOnceOnTheMainThreadInTheNextFrame) {
    sf::log::Capture log;
    AskReward();
    bridge().AnswerFromOwnThread([](AdCallback& cb) {
        cb.AdLoaded();
        cb.AdOpen();
        cb.AdPresent();
        cb.AdComplete();
        cb.AdDismissed();
    });
    EXPECT_TRUE(results.empty());  // nothing runs on the bridge's thread
    // No frame has run yet, so this line is written when the answer arrives and not together with
    // the callback.
    EXPECT_TRUE(log.Contains(MirelAdsManager::kRewardCompleteLog));
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    // Further frames would bring out a repeated reward, or a second answer caused by the
    // dismissal.
    Frames(5);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(skips, 0);
}

TEST_F(MirelAdsManagerTest, ErrorsAndSkipsComeBackAsFalseAndSkipCallback) {
    sf::log::Capture log;
    AskReward();
    bridge().AnswerFromOwnThread([](AdCallback& cb) { cb.AdError(3); });
    // Asked directly, since the helper expects a count of one. These callbacks note no thread, so
    // threads holds just the entry from the error.
    ads().ShowReward([this](bool ok) { results.push_back(ok); }, [this] { ++skips; });
    bridge().AnswerFromOwnThread([](AdCallback& cb) { cb.AdSkip(); });
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(skips, 1);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(log.Contains(std::string(MirelAdsManager::kRewardErrorLog) + "3"));
    EXPECT_TRUE(log.Contains(MirelAdsManager::kRewardSkipLog));
}

TEST_F(MirelAdsManagerTest, ADismissalAloneCallsNothing) {
    AskReward();
    bridge().AnswerFromOwnThread([](AdCallback& cb) {
        cb.AdLoaded();
        cb.AdDismissed();
    });
    Frames(3);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(skips, 0);
}

TEST_F(MirelAdsManagerTest, AnErrorWithoutCallbackOnlyLogs) {
    sf::log::Capture log;
    // Calling an empty std::function throws, so the manager has to test for it before it queues
    // anything.
    ads().ShowReward(std::function<void(bool)>(), std::function<void()>());
    bridge().AnswerFromOwnThread([](AdCallback& cb) { cb.AdError(1); });
    Frames(2);
    EXPECT_TRUE(log.Contains(std::string(MirelAdsManager::kRewardErrorLog) + "1"));
    EXPECT_FALSE(log.Contains(MirelEventManager::kActionQueuesLog));  // nothing was queued
}

TEST_F(MirelAdsManagerTest, AvailabilityChecksAnswerOnTheMainThread) {
    sf::log::Capture log;
    std::vector<bool> answers;
    ads().CheckRewardEnable([&](bool ok) { answers.push_back(ok); });
    ASSERT_EQ(bridge().Count("checkAdEnable", MirelAdsManager::REWARD_01), 1);
    bridge().AnswerFromOwnThread([](AdCallback& cb) { cb.AdLoaded(); });
    ads().CheckAdEnable(MirelAdsManager::INTERSTITIAL_01, [&](bool ok) { answers.push_back(ok); });
    bridge().AnswerFromOwnThread([](AdCallback& cb) { cb.AdError(1); });
    EXPECT_TRUE(answers.empty());
    // Both answers were waiting, so one frame delivers them, in the order the bridge gave them.
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains(MirelAdsManager::kCheckLoadedLog));
    EXPECT_TRUE(log.Contains(std::string(MirelAdsManager::kCheckErrorLog) + "1"));
}

TEST_F(MirelAdsManagerTest, CountedNativeRequestShowsEveryNthCallPerTag) {
    std::vector<int> shownAfterCall;
    for (int call = 1; call <= 5; ++call) {
        // Each tag counts in its own decimal digit of adCount, tag 2 in the hundreds. Calls 1 and
        // 2 raise it to 200, call 3 shows the ad and clears the digit, and calls 4 and 5 bring it
        // back to 200.
        ads().ShowNative(2, 3);
        shownAfterCall.push_back(bridge().Count("showAd", MirelAdsManager::NATIVE_01));
    }
    EXPECT_EQ(shownAfterCall, (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_EQ(MirelAdsManager::adCount, 200);  // tag 2 has counted calls 4 and 5

    ads().ShowNative(3, 1);  // a count of 1 shows at once and leaves tag 2 alone
    EXPECT_EQ(bridge().Count("showAd", MirelAdsManager::NATIVE_01), 2);
    EXPECT_EQ(MirelAdsManager::adCount, 200);

    // Tag 9 counts in steps of 10^9, so eight calls add 8,000,000,000, more than 32 bits hold. The
    // ninth shows the ad and clears the digit, leaving tag 2's 200.
    for (int i = 0; i < 8; ++i) ads().ShowNative(9, 9);  // the top digit has room
    EXPECT_EQ(MirelAdsManager::adCount, 200 + 8'000'000'000LL);
    ads().ShowNative(9, 9);
    EXPECT_EQ(bridge().Count("showAd", MirelAdsManager::NATIVE_01), 3);
    EXPECT_EQ(MirelAdsManager::adCount, 200);
}

TEST_F(MirelAdsManagerTest, CountTagsOutsideOneToNineOnlyLog) {
    sf::log::Capture log;
    // A count of 1 would show at once for a valid tag, so no shown ad means the tag was refused
    // first.
    ads().ShowNative(0, 1);
    ads().ShowNative(10, 1);
    EXPECT_EQ(log.Count(MirelAdsManager::kCountTagRangeError), 2u);
    EXPECT_EQ(bridge().Count("showAd", MirelAdsManager::NATIVE_01), 0);
    EXPECT_EQ(MirelAdsManager::adCount, 0);
}

TEST_F(MirelAdsManagerTest, BannerHolderShowsWhileEnabled) {
    sf::GameObject* holder = sf::CreateObject("Holder");
    holder->AddComponent<ShowBanner>();
    EXPECT_EQ(bridge().Count("showAd", MirelAdsManager::BANNER_01), 1);
    holder->SetActive(false);
    EXPECT_EQ(bridge().Count("removeAd", MirelAdsManager::BANNER_01), 1);
}

TEST_F(MirelAdsManagerTest, RewardGateHidesWhileNoVideoIsReadyAndComesBack) {
    sf::GameObject* button = sf::CreateObject("Button_Video");
    button->AddComponent<MirelAdsCheckRewardEnable>();
    ASSERT_EQ(bridge().Count("checkAdEnable", MirelAdsManager::REWARD_01), 1);
    bridge().AnswerFromOwnThread([](AdCallback& cb) { cb.AdError(1); });
    // The first frame delivers the queued answer; the second gives the gate a frame in which the
    // flag is already false.
    Frames(2);
    EXPECT_FALSE(MirelAdsManager::IsRewardEnable);
    EXPECT_FALSE(button->ActiveSelf());

    // The flag alone has to bring the button back, so the gate must notice the change although its
    // own object is inactive.
    MirelAdsManager::IsRewardEnable = true;  // another check found a video
    Frames(1);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(bridge().Count("checkAdEnable", MirelAdsManager::REWARD_01), 2);  // asks again on showing
}

}  // namespace
