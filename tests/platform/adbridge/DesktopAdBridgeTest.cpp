/*
 * Drives the desktop ad bridge from a request to its last callback. Requests go in on the test's
 * thread, answers reach a recording callback on the bridge's thread, and the ad objects appear on
 * the main thread under one overlay, so most tests alternate short sleeps with frames until both
 * sides have caught up. Fill policy, response delay, toast hook and clock are static settings
 * shared by all bridges, which is why the fixture restores them after a test. The last tests
 * replace real time with frame time, where seed and frame steps decide when an answer lands.
 */
#include "platform/adbridge/DesktopAdBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/adbridge/RecordingCallback.h"
#include "platform/adbridge/AdPlaceholder.h"
#include "platform/adbridge/PrivacyNotice.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using sf::adbridge::AdPlaceholder;
using sf::adbridge::DesktopAdBridge;
using sf::adbridge::FillPolicy;
using sftest::RecordingCallback;
using namespace std::chrono_literals;

// The name decides what kind of ad is shown: "SPLASH_01", used further down, matches no kind and
// is answered with an error.
constexpr const char* kReward = "REWARD_01";
constexpr const char* kBanner = "BANNER_01";
constexpr const char* kInterstitial = "INTERSTITIAL_01";
constexpr const char* kOverlay = "DesktopAds/";

std::string AdPath(const std::string& placement) {
    // kOverlay is a plain character pointer, so the prefix is turned into a std::string for + to
    // join the two.
    return kOverlay + std::string(AdPlaceholder::kObjectPrefix) + placement;
}

class DesktopAdBridgeTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DesktopAdBridge::SetFillPolicy(FillPolicy::Fill);
        // Short delays keep the tests from sitting out the default ones. The delay may also be
        // changed after the bridge is built, as some tests do.
        DesktopAdBridge::SetResponseDelay(1ms, 3ms);
        bridge = std::make_unique<DesktopAdBridge>();
    }
    void TearDown() override {
        // The bridge goes first, so that it is gone before the settings change back and the engine
        // is torn down.
        bridge.reset();
        DesktopAdBridge::SetFillPolicy(FillPolicy::Fill);
        DesktopAdBridge::SetResponseDelay(DesktopAdBridge::kDefaultMinDelay, DesktopAdBridge::kDefaultMaxDelay);
        // A test's hook refers to that test's local variables and must not be left in place for
        // the next one.
        DesktopAdBridge::SetToastHook(nullptr);
        DesktopAdBridge::SetGameClock(false);
        EngineTest::TearDown();
    }

    // Runs frames (letting the bridge's thread work in between) until `done` holds; false when
    // it never does within a generous bound.
    bool FramesUntil(const std::function<bool()>& done) {
        // The sleep lets the bridge's thread post its work and the frame then carries it out on
        // the main thread. The bound is at least four seconds of real time, and the condition is
        // checked once more after the last frame.
        for (int i = 0; i < 4000; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
            Frames(1);
        }
        return done();
    }
    // Frames on the fixed step, with the bridge given time to deliver whatever is due.
    void SettledFrames(int count) {
        // Meant for checking that something does not happen: there is no condition to wait for, so
        // a fixed number of frames has to pass.
        for (int i = 0; i < count; ++i) {
            std::this_thread::sleep_for(2ms);
            Frames(1);
        }
    }
    bool Exists(const std::string& path) { return sf::UiDriver::FindObject(path) != nullptr; }
    std::shared_ptr<RecordingCallback> Show(const std::string& placement) {
        auto cb = std::make_shared<RecordingCallback>();
        bridge->showAd(placement, cb);
        return cb;
    }

    std::unique_ptr<DesktopAdBridge> bridge;
};

TEST_F(DesktopAdBridgeTest, RewardedVideoCompletesAfterFiveUnscaledSecondsThenDismissesOnClose) {
    auto cb = Show(kReward);
    ASSERT_TRUE(FramesUntil([&] { return Exists(AdPath(kReward)); }));
    // The object appears on the main thread and "present" is heard on the bridge's thread, so
    // seeing the one does not mean the other has happened yet.
    ASSERT_TRUE(FramesUntil([&] { return cb->Heard("present"); }));

    // Game time stopped: the video still counts down on the unscaled clock.
    sf::Time::SetTimeScale(0);
    auto* ad = sf::UiDriver::FindObject(AdPath(kReward))->GetComponent<AdPlaceholder>();
    // Frames run while waiting have already used up some of the video, so the test compares with
    // the time left now and not with the full five seconds.
    const float before = ad->remaining();
    Frames(100);  // 2 s
    EXPECT_FALSE(ad->completed());
    EXPECT_LT(ad->remaining(), before);
    // At 20 ms a frame, 100 and 160 frames make 5.2 seconds, enough even if the countdown had
    // begun just before them.
    Frames(160);  // past 5 s in all
    EXPECT_TRUE(ad->completed());
    ASSERT_TRUE(FramesUntil([&] { return cb->Heard("complete"); }));
    // Completing the video does not close it; "dismissed" follows from pressing the close button.
    EXPECT_FALSE(cb->Heard("dismissed"));

    ASSERT_TRUE(sf::UiDriver::Press(AdPath(kReward) + "/Button_Close"));
    ASSERT_TRUE(FramesUntil([&] { return cb->Heard("dismissed"); }));
    EXPECT_EQ(cb->Names(), (std::vector<std::string>{"loaded", "open", "present", "complete", "dismissed"}));
    EXPECT_FALSE(bridge->IsShowing(kReward));
    // The callbacks must arrive on a thread other than the test's, so code that receives them
    // cannot assume it is on the main thread.
    for (const auto& call : cb->Calls()) EXPECT_NE(call.thread, std::this_thread::get_id()) << call.name;
}

TEST_F(DesktopAdBridgeTest, ClosingTheVideoEarlyIsASkip) {
    auto cb = Show(kReward);
    ASSERT_TRUE(FramesUntil([&] { return Exists(AdPath(kReward)); }));
    Frames(50);  // 1 s of 5
    ASSERT_TRUE(sf::UiDriver::Press(AdPath(kReward) + "/Button_Close"));
    ASSERT_TRUE(FramesUntil([&] { return cb->Heard("dismissed"); }));
    EXPECT_TRUE(cb->Heard("skip"));
    EXPECT_FALSE(cb->Heard("complete"));
    // Gives the closed ad's object a few frames to disappear, as the calls may be heard before it
    // is gone.
    Frames(5);
    EXPECT_FALSE(Exists(AdPath(kReward)));
}

TEST_F(DesktopAdBridgeTest, PoliciesDecideTheAnswers) {
    struct Case {
        FillPolicy policy;
        const char* placement;
        bool check;  // checkAdEnable rather than showAd
        std::vector<std::string> expected;
    };
    // A check gets a single answer and shows nothing. Under Skip it still says "loaded", because
    // skipping concerns the showing; a show under Skip goes through to "dismissed" without
    // "present" and without an object.
    const std::vector<Case> cases = {
        {FillPolicy::NoFill, kReward, false, {"error:1"}},
        {FillPolicy::NoFill, kReward, true, {"error:1"}},
        {FillPolicy::Error, kBanner, false, {"error:3"}},
        {FillPolicy::Error, kReward, true, {"error:3"}},
        {FillPolicy::Skip, kReward, false, {"loaded", "open", "skip", "dismissed"}},
        {FillPolicy::Skip, kReward, true, {"loaded"}},
        {FillPolicy::Fill, kReward, true, {"loaded"}},
        {FillPolicy::Fill, "SPLASH_01", false, {"error:3"}},  // no such kind of ad
    };
    for (const Case& c : cases) {
        DesktopAdBridge::SetFillPolicy(c.policy);
        auto cb = std::make_shared<RecordingCallback>();
        if (c.check) {
            bridge->checkAdEnable(c.placement, cb);
        } else {
            bridge->showAd(c.placement, cb);
        }
        EXPECT_TRUE(FramesUntil([&] { return cb->Names().size() >= c.expected.size(); })) << c.placement;
        // The wait above ends as soon as enough calls are in. These extra frames give a surplus
        // call the chance to arrive and fail the exact comparison.
        SettledFrames(5);
        EXPECT_EQ(cb->Names(), c.expected) << c.placement;
        EXPECT_FALSE(Exists(AdPath(c.placement))) << c.placement;
        for (const auto& call : cb->Calls()) EXPECT_NE(call.thread, std::this_thread::get_id());
    }
}

TEST_F(DesktopAdBridgeTest, BannerStaysUntilRemovedWithoutCallbacks) {
    auto cb = Show(kBanner);
    ASSERT_TRUE(FramesUntil([&] { return Exists(AdPath(kBanner)); }));
    ASSERT_TRUE(FramesUntil([&] { return cb->Heard("present"); }));
    // A banner has no close button, so the game has to take it down with removeAd.
    EXPECT_FALSE(Exists(AdPath(kBanner) + "/Button_Close"));

    bridge->removeAd(kBanner);
    SettledFrames(3);
    EXPECT_FALSE(Exists(AdPath(kBanner)));
    EXPECT_FALSE(cb->Heard("dismissed"));
}

TEST_F(DesktopAdBridgeTest, RemovalBeforeTheAdAppearsCancelsIt) {
    // Longer than the fixture's delay, so that the removal below gets in before the answer is due.
    DesktopAdBridge::SetResponseDelay(20ms, 20ms);
    auto cb = Show(kBanner);
    bridge->removeAd(kBanner);
    // The removal does not silence the request: "loaded" is still heard, but the banner does not
    // appear and "present" does not follow.
    ASSERT_TRUE(FramesUntil([&] { return cb->Heard("loaded"); }));
    SettledFrames(5);
    EXPECT_FALSE(Exists(AdPath(kBanner)));
    EXPECT_FALSE(cb->Heard("present"));
}

TEST_F(DesktopAdBridgeTest, ASecondShowOfAnOpenInterstitialIsRefused) {
    auto first = Show(kInterstitial);
    ASSERT_TRUE(FramesUntil([&] { return first->Heard("present"); }));
    // The refusal goes to the second callback, while the first request stays open and later hears
    // its own "dismissed".
    auto second = Show(kInterstitial);
    ASSERT_TRUE(FramesUntil([&] { return second->Heard("error:2"); }));

    ASSERT_TRUE(sf::UiDriver::Press(AdPath(kInterstitial) + "/Button_Close"));
    ASSERT_TRUE(FramesUntil([&] { return first->Heard("dismissed"); }));
    // Closing an interstitial is not a skip, unlike closing a rewarded video early.
    EXPECT_FALSE(first->Heard("skip"));
}

TEST_F(DesktopAdBridgeTest, CommonHelpersReachTheMainThread) {
    std::vector<std::string> toasts;
    std::thread::id toastThread;
    // Unlike the ad callbacks, the toast hook runs on the main thread during a frame, so the list
    // needs no lock.
    DesktopAdBridge::SetToastHook([&](const std::string& text) {
        toasts.push_back(text);
        toastThread = std::this_thread::get_id();
    });
    bridge->showToast("hello");
    ASSERT_TRUE(FramesUntil([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts, std::vector<std::string>{"hello"});
    EXPECT_EQ(toastThread, std::this_thread::get_id());

    bridge->showPrivacyDetail();
    const std::string notice = kOverlay + std::string(sf::adbridge::kPrivacyNoticeName);
    ASSERT_TRUE(FramesUntil([&] { return Exists(notice); }));
    ASSERT_TRUE(sf::UiDriver::Press(notice + "/Button_Close"));
    ASSERT_TRUE(FramesUntil([&] { return !Exists(notice); }));

    EXPECT_FALSE(engine().QuitRequested());
    bridge->exitGame();
    // Leaving the game is a request noted by the engine, which is why the test can go on running
    // after it.
    ASSERT_TRUE(FramesUntil([&] { return engine().QuitRequested(); }));
    EXPECT_EQ(bridge->getPlatform(), DesktopAdBridge::kPlatformName);
}

TEST(FillPolicyTest, ParsesTheCommandLineWords) {
    EXPECT_EQ(DesktopAdBridge::ParseFillPolicy("fill"), FillPolicy::Fill);
    EXPECT_EQ(DesktopAdBridge::ParseFillPolicy("nofill"), FillPolicy::NoFill);
    EXPECT_EQ(DesktopAdBridge::ParseFillPolicy("skip"), FillPolicy::Skip);
    EXPECT_EQ(DesktopAdBridge::ParseFillPolicy("error"), FillPolicy::Error);
    // The words are matched with their case, and an unknown or empty one gives no policy instead
    // of a default.
    EXPECT_FALSE(DesktopAdBridge::ParseFillPolicy("Fill").has_value());
    EXPECT_FALSE(DesktopAdBridge::ParseFillPolicy("").has_value());
}

}  // namespace

// A headless run's bridge waits on frame time: every answer lands in a frame fixed by the seed
// and the frame steps alone, however fast or slow the machine runs the frames.
class GameClockBridgeTest : public DesktopAdBridgeTest {
protected:
    // The defaulted comparison lets two whole sessions be compared with a single EXPECT_EQ, frame
    // numbers included.
    struct Heard {
        int frame;
        std::string call;
        friend bool operator==(const Heard&, const Heard&) = default;
    };
    // One seeded session of requests over `frames` frames: which call was heard in which frame.
    std::vector<Heard> Session(int frames) {
        sf::Random::Seed(5);
        // The clock is switched before the new bridge is built, which replaces the one SetUp made
        // on real time. Seeding comes before both, so each session starts from the same random
        // state.
        DesktopAdBridge::SetGameClock(true);
        bridge = std::make_unique<DesktopAdBridge>();
        DesktopAdBridge::SetResponseDelay(10ms, 400ms);
        // A braced list is evaluated from left to right, so the banner is always requested before
        // the interstitial, and the check comes third.
        std::vector<std::shared_ptr<RecordingCallback>> callbacks{Show(kBanner), Show(kInterstitial),
                                                                  std::make_shared<RecordingCallback>()};
        bridge->checkAdEnable(kReward, callbacks.back());
        std::vector<Heard> heard;
        std::vector<size_t> seen(callbacks.size(), 0);
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1);
            for (size_t i = 0; i < callbacks.size(); ++i) {
                const auto names = callbacks[i]->Names();
                // seen[i] counts the calls of callback i already noted, so each call is recorded
                // once, in the frame after which it was first found. The callback's index is put
                // in front: "0loaded" is the banner's, "2loaded" the check's.
                for (; seen[i] < names.size(); ++seen[i]) heard.push_back({frame, std::to_string(i) + names[seen[i]]});
            }
        }
        // The bridge is destroyed here so that none is left running when the caller resets the
        // engine.
        bridge.reset();
        return heard;
    }
};

TEST_F(GameClockBridgeTest, AnAnswerComesInTheFrameItsDelayIsReachedOnTheBridgeThread) {
    DesktopAdBridge::SetGameClock(true);
    bridge = std::make_unique<DesktopAdBridge>();
    // Between four and five frames of 20 ms: 80 ms is too early, and 100 ms is the first frame end
    // past the delay.
    DesktopAdBridge::SetResponseDelay(90ms, 90ms);
    auto cb = std::make_shared<RecordingCallback>();
    bridge->checkAdEnable(kReward, cb);
    Frames(4);  // 80 ms of frames
    EXPECT_TRUE(cb->Calls().empty());
    Frames(1);  // 100 ms
    // No sleep comes before this check. On the game clock the answer must be in by the time the
    // frame returns, although it is given on the bridge's thread.
    ASSERT_EQ(cb->Names(), std::vector<std::string>{"loaded"});
    EXPECT_NE(cb->Calls()[0].thread, std::this_thread::get_id());
}

TEST_F(GameClockBridgeTest, TheSameSeedHearsTheSameCallsInTheSameFrames) {
    const std::vector<Heard> first = Session(40);
    // Without the reset the second session would start with what the first left in the engine,
    // such as its open ads, and could hear different calls.
    sf::Engine::Reset();
    const std::vector<Heard> second = Session(40);
    // Forty frames are 800 ms, twice the longest delay of 400 ms, which leaves room for the
    // answers checked below.
    EXPECT_EQ(first, second);
    // Both shown ads loaded, opened and appeared; the check answered.
    for (const char* call : {"0loaded", "0open", "0present", "1loaded", "1open", "1present", "2loaded"})
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const Heard& h) { return h.call == call; })) << call;
}
