/*
 * Builds toasts from the game's own template and checks where they attach and when they disappear.
 * Time comes from a replaceable clock that the fixture points at its own counter, so a test ages a
 * toast by raising now and then running a frame. All toasts share one time stamp, set by the
 * latest ShowTips, and their age is measured from it. That is why a new toast prolongs the older
 * ones.
 */
#include "game/hud/Tips.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/foundation/ResourceManager.h"
#include "game/hud/HudComponents.h"
#include "game/hud/UITipsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiComponents.h"
#include "support/EngineFixture.h"

namespace {

class TipsTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sf::RegisterUiComponents();
        RegisterHudComponents();
        Tips::utcNow = [this] { return now; };
    }
    void TearDown() override {
        // The replacement clock captures the fixture, so the saved one has to be back before the
        // fixture is destroyed.
        Tips::utcNow = previousClock;
        EngineTest::TearDown();
    }
    // The toast is returned as a Ref, which turns false once the object is destroyed; a plain
    // pointer could not be tested after that.
    sf::Ref<sf::GameObject> Toast(const std::string& content) {
        auto tipsTemplate = ResourceManager::GetInstance().GetTips();
        EXPECT_TRUE(tipsTemplate);
        sf::GameObject* tip = sf::Instantiate(*tipsTemplate);
        tip->GetComponent<Tips>()->ShowTips(content);
        return tip;
    }

    std::int64_t now = 1'700'000'000;
    // Member initialisers run before SetUp, so this still copies the clock that was installed
    // before the test.
    std::function<std::int64_t()> previousClock = Tips::utcNow;
};

TEST_F(TipsTest, TheTemplateShowsItsTextUnderTheAnchor) {
    sf::GameObject* anchor = sf::CreateObject("TipsRoot");
    anchor->AddComponent<UITipsController>();
    sf::GameObject* tip = Toast("Not enough coins").Get();
    EXPECT_EQ(tip->transform().Parent(), &anchor->transform());
    EXPECT_EQ(tip->transform().LocalPosition(), sf::Vector3(0, 0, 0));
    EXPECT_EQ(tip->transform().LocalScale(), sf::Vector3(1, 1, 1));
    auto* text = tip->transform().Find(Tips::kContentName)->gameObject()->GetComponent<sf::Text>();
    EXPECT_EQ(text->text, "Not enough coins");
    EXPECT_EQ(Tips::lastTipsTime, now);
}

TEST_F(TipsTest, AToastLivesBetweenOneAndTwoSeconds) {
    auto tip = Toast("a");
    Frames(1);
    now += 1;  // one second later: still up
    Frames(1);
    EXPECT_TRUE(tip);
    now += 1;  // two seconds: gone
    Frames(1);
    EXPECT_FALSE(tip);
}

TEST_F(TipsTest, ANewerToastKeepsTheOlderOnesUpAndBothGoTogether) {
    auto first = Toast("first");
    now += 1;
    auto second = Toast("second");
    Frames(1);
    // The shared stamp is now one second old although the first toast has lived for two, so
    // neither goes. At three seconds the stamp is two seconds old and both go in the same frame.
    now += 1;  // two seconds after the first, one after the second
    Frames(1);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    now += 1;
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(TipsTest, WithoutAnAnchorAToastStaysWhereItWasMade) {
    auto tip = Toast("x");
    EXPECT_EQ(tip->transform().Parent(), nullptr);
}

}  // namespace
