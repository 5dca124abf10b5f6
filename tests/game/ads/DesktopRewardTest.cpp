// The ad service over the real desktop bridge, whose answers come from its worker thread. The
// bridge waits on frame time, as in a headless run, so a frame count says what has arrived.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/ads/MirelAdsManager.h"
#include "platform/adbridge/AdPlaceholder.h"
#include "platform/adbridge/DesktopAdBridge.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/UiDriver.h"
#include "support/EngineFixture.h"

namespace {

using sf::adbridge::DesktopAdBridge;
using sf::adbridge::FillPolicy;
using namespace std::chrono_literals;

class DesktopRewardTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DesktopAdBridge::SetResponseDelay(1ms, 3ms);
        DesktopAdBridge::SetGameClock(true);
        bridge = std::make_shared<DesktopAdBridge>();
        DesktopAdBridge::SetGameClock(false);
        sf::adbridge::AdBridge::SetInstance(bridge);
    }
    void TearDown() override {
        sf::adbridge::AdBridge::SetInstance(nullptr);
        DesktopAdBridge::SetFillPolicy(FillPolicy::Fill);
        DesktopAdBridge::SetResponseDelay(DesktopAdBridge::kDefaultMinDelay, DesktopAdBridge::kDefaultMaxDelay);
        EngineTest::TearDown();
    }
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 4000 && !done(); ++i) Frames(1);
        return done();
    }
    void Ask() {
        MirelAdsManager::GetInstance()->ShowReward(
            [this](bool ok) {
                results.push_back(ok);
                threads.push_back(std::this_thread::get_id());
            },
            [this] {
                ++skips;
                threads.push_back(std::this_thread::get_id());
            });
    }
    void ExpectAllOnMainThread() {
        for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    }

    std::shared_ptr<DesktopAdBridge> bridge;
    std::vector<bool> results;
    std::vector<std::thread::id> threads;
    int skips = 0;
};

TEST_F(DesktopRewardTest, FillWatchedToTheEndRewardsOnce) {
    Ask();
    const std::string video = std::string("DesktopAds/") + sf::adbridge::AdPlaceholder::kObjectPrefix +
                              MirelAdsManager::REWARD_01;
    ASSERT_TRUE(FramesUntil([&] { return sf::UiDriver::FindObject(video) != nullptr; }));
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_TRUE(sf::UiDriver::Press(video + "/Button_Close"));
    // Ten frames are 200 ms of bridge time, far past its 3 ms answers and the hand-over to the
    // main thread: whatever closing the video makes the bridge say has been heard.
    Frames(10);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(skips, 0);
    ExpectAllOnMainThread();
}

TEST_F(DesktopRewardTest, SkipPolicyCallsTheSkipCallback) {
    DesktopAdBridge::SetFillPolicy(FillPolicy::Skip);
    Ask();
    ASSERT_TRUE(FramesUntil([&] { return skips > 0; }));
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(results.empty());
    ExpectAllOnMainThread();
}

TEST_F(DesktopRewardTest, ErrorPolicyAnswersFalse) {
    sf::log::Capture log;
    DesktopAdBridge::SetFillPolicy(FillPolicy::Error);
    Ask();
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(std::string(MirelAdsManager::kRewardErrorLog) + "3"));
    ExpectAllOnMainThread();
}

}  // namespace
