/*
 * Exercises a scene component and its static helpers: searching the object tree by name, clock
 * text, delayed calls, texture copies, removal of children and floating tips. The fixture starts
 * the engine before it creates the component, because objects live in the engine's world. Delays
 * and queued work move on only when a test steps frames, so such tests register something, call
 * Frames and then look at what happened.
 */
#include "game/foundation/GameUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "game/ads/MirelEventManager.h"
#include "game/hud/HudComponents.h"
#include "game/hud/Tips.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiComponents.h"
#include "support/EngineFixture.h"

namespace {

class GameUtilityTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        utility = sf::CreateObject("GameUtility")->AddComponent<GameUtility>();
    }
    void TearDown() override {
        // This hook is static and outlives the fixture; left returning true, it would make later
        // tests believe that a level is running.
        GameUtility::isInLevel = [] { return false; };
        EngineTest::TearDown();
    }
    sf::Transform* Child(sf::Transform* parent, const std::string& name) {
        return &sf::CreateObject(name, parent)->transform();
    }
    GameUtility* utility = nullptr;
};

TEST_F(GameUtilityTest, PublishesItselfWhileItLives) {
    EXPECT_EQ(GameUtility::GetInstance(), utility);
    // The object is gone as soon as this returns, with no frame in between, so the published
    // pointer has to be cleared at once. The fixture's own pointer must not be used after this.
    sf::Engine::Get().DestroyImmediate(utility->gameObject());
    EXPECT_EQ(GameUtility::GetInstance(), nullptr);
}

// The deeper Target sits in the earlier branch, so a plain depth-first walk would find it first.
// The search has to look at all direct children before it descends.
TEST_F(GameUtilityTest, ADirectChildWinsOverADeeperEarlierOne) {
    sf::Transform* root = Child(nullptr, "Root");
    sf::Transform* first = Child(root, "First");
    sf::Transform* deep = Child(first, "Target");
    sf::Transform* direct = Child(root, "Target");
    EXPECT_EQ(GameUtility::FindDeepChild(root, "Target"), direct);
    EXPECT_EQ(GameUtility::FindDeepChild(first, "Target"), deep);
    EXPECT_EQ(GameUtility::FindDeepChild(root, "Missing"), nullptr);
    EXPECT_EQ(GameUtility::FindDeepChild(nullptr, "Target"), nullptr);
}

TEST_F(GameUtilityTest, DeepSearchGoesDepthFirstInChildOrder) {
    sf::Transform* root = Child(nullptr, "Root");
    sf::Transform* a = Child(root, "A");
    sf::Transform* b = Child(root, "B");
    sf::Transform* underA = Child(Child(a, "A1"), "Leaf");
    Child(b, "Leaf");  // shallower, but in a later branch
    // Root has no direct child called Leaf, so branch A is searched to its end before B. The leaf
    // three levels down therefore wins over the one two levels down.
    EXPECT_EQ(GameUtility::FindDeepChild(root, "Leaf"), underA);

    underA->gameObject()->AddComponent<sf::Text>()->text = "found";
    auto* text = GameUtility::FindDeepChild<sf::Text>(root, "Leaf");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "found");
    // A1 exists but carries no Text, and the typed search then gives null.
    EXPECT_EQ(GameUtility::FindDeepChild<sf::Text>(root, "A1"), nullptr);
}

// Both parts are padded to two digits and minutes never roll over into hours: 754 is 12 * 60 + 34
// and gives "12:34", while 6000 gives "100:00".
TEST_F(GameUtilityTest, ClockText) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00:00"}, {5, "00:05"}, {59, "00:59"}, {60, "01:00"}, {90, "01:30"},
        {599, "09:59"}, {600, "10:00"}, {754, "12:34"}, {6000, "100:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameUtility::SecondToMinute(seconds), text) << seconds;
}

TEST_F(GameUtilityTest, DelayTimeWaitsOnGameTime) {
    int calls = 0;
    utility->DelayTime(0.5f, [&] { ++calls; });
    // With the time scale at 0 frames still run, but the delay makes no progress. Once the scale
    // is 1 again, 30 frames are enough for the half second.
    sf::Time::SetTimeScale(0);
    Frames(100);
    EXPECT_EQ(calls, 0);
    sf::Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameUtilityTest, DelayTimeInGameCallsOnlyWhileALevelRuns) {
    int calls = 0;
    // The last argument ties the call to a running level. This delay ends outside one and is
    // dropped, not postponed; otherwise the count at the end would be 2.
    utility->DelayTime(0.1f, [&] { ++calls; }, true);
    Frames(10);
    EXPECT_EQ(calls, 0);
    GameUtility::isInLevel = [] { return true; };
    utility->DelayTime(0.1f, [&] { ++calls; }, true);
    Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameUtilityTest, TypedDelayHandsItsArgumentOver) {
    std::vector<std::string> got;
    utility->DelayTime<std::string>(0.1f, [&](std::string s) { got.push_back(s); }, "skin");
    // Invoking an empty std::function throws std::bad_function_call, so the delay has to check for
    // it before calling.
    utility->DelayTime<int>(0.1f, std::function<void(int)>(), 3);  // nothing to call
    utility->DelayTimeChangeSkin(0.1f, [&] { got.push_back("changed"); });
    Frames(10);
    EXPECT_EQ(got, (std::vector<std::string>{"skin", "changed"}));
}

TEST_F(GameUtilityTest, DelaysDieWithTheUtility) {
    int calls = 0;
    utility->DelayTime(0.1f, [&] { ++calls; });
    // The delay is still pending here and must end together with its component, so its callback
    // never runs.
    sf::Destroy(utility->gameObject());
    Frames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(GameUtilityTest, TextureToSpriteKeepsColoursAndDropsTransparency) {
    // Two RGBA pixels with alpha 0 and 128. Both come out with alpha 255, and the colour of the
    // fully transparent one must survive the copy.
    auto source = std::make_shared<sf::Texture>(2, 1, std::vector<std::uint8_t>{10, 20, 30, 0, 40, 50, 60, 128});
    auto sprite = GameUtility::TextureToSprite(source);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite, source);
    EXPECT_EQ(sprite->Width(), 2);
    EXPECT_EQ(sprite->Height(), 1);
    EXPECT_EQ(sprite->Pixels(), (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));
    EXPECT_EQ(source->Pixels()[3], 0);  // the original is untouched
    EXPECT_EQ(GameUtility::TextureToSprite(nullptr), nullptr);
}

TEST_F(GameUtilityTest, DeleteAllDestroysEveryChild) {
    sf::Transform* root = Child(nullptr, "Root");
    for (const char* name : {"a", "b", "c"}) Child(root, name);
    GameUtility::DeleteAll(root);
    // The children are counted only after a frame has passed, which gives their destruction time
    // to take effect.
    Frames(1);
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_NE(sf::Find("Root"), nullptr);
}

TEST_F(GameUtilityTest, FloatingTipFromAnotherThreadAppearsOnTheMainThread) {
    sf::RegisterUiComponents();
    RegisterHudComponents();
    MirelEventManager::GetInstance();  // the game's start-up makes the queue on the main thread
    std::thread other([] { GameUtility::CreateDoMoveTips("Saved!"); });
    // After the join the request has certainly been made, so the missing tip shows that the other
    // thread only queued it. The next frame on the main thread creates it.
    other.join();
    EXPECT_EQ(sf::Engine::Get().FindObjectOfType<Tips>(), nullptr);
    Frames(1);
    Tips* tip = sf::Engine::Get().FindObjectOfType<Tips>();
    ASSERT_NE(tip, nullptr);
    auto* text = GameUtility::FindDeepChild<sf::Text>(tip->transform(), Tips::kContentName);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Saved!");
}

}  // namespace
