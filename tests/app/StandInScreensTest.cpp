// The desktop's stand-in screens: their buttons answer through the interface like any other, the
// pause overlay comes and goes, and the outcome banner says how the level went.
#include <gtest/gtest.h>

#include "app/StandInScreens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDriver.h"
#include "support/EngineFixture.h"

namespace {

// Calls the screen functions directly and looks the results up by object name, so the tests depend
// on the exported names and not on how the screens are built.
class StandInScreensTest : public sftest::EngineTest {
protected:
    // Every text under an object, in order.
    static std::string TextsUnder(const char* name) {
        std::string all;
        sf::GameObject* root = sf::Engine::Get().Find(name);
        if (!root) return all;
        // Each text is closed by a bar, so two texts read "a|b|"; a missing object gives an empty
        // string instead of a crash.
        for (sf::Text* t : root->GetComponentsInChildren<sf::Text>()) all += t->text + "|";
        return all;
    }
};

TEST_F(StandInScreensTest, ThePauseOverlayComesAndGoesAndItsButtonsAnswer) {
    int resumed = 0, left = 0;
    auto resume = [&] { ++resumed; };
    auto leave = [&] { ++left; };
    sfapp::ShowPauseScreen(false, resume, leave);
    EXPECT_EQ(sf::Engine::Get().Find(sfapp::kPauseScreenName), nullptr) << "built while not paused";

    sfapp::ShowPauseScreen(true, resume, leave);
    Frames(1);
    ASSERT_TRUE(sf::UiDriver::Press(sfapp::kResumeButtonName));
    Frames(1);
    EXPECT_EQ(resumed, 1);
    // Resume only called its callback and left the overlay up, so the menu button can still be
    // pressed. Hiding is left to the next ShowPauseScreen(false, ...).
    ASSERT_TRUE(sf::UiDriver::Press(sfapp::kMenuButtonName));
    Frames(1);
    EXPECT_EQ(left, 1);

    // The pointer is kept so that the same object can be checked both hidden and shown again.
    sf::GameObject* overlay = sf::Engine::Get().Find(sfapp::kPauseScreenName);
    sfapp::ShowPauseScreen(false, resume, leave);
    Frames(1);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(sf::UiDriver::Press(sfapp::kResumeButtonName)) << "a hidden overlay still takes presses";
    sfapp::ShowPauseScreen(true, resume, leave);
    EXPECT_TRUE(overlay->ActiveSelf());
    size_t overlays = 0;
    // Adds 1 for each object with the overlay's name, so a second copy would give 2.
    for (const auto& o : sf::Engine::Get().Objects()) overlays += o->Name() == sfapp::kPauseScreenName;
    EXPECT_EQ(overlays, 1u) << "showing it again built another";
}

TEST_F(StandInScreensTest, TheOutcomeBannerTellsTheResultTheKillsAndTheCoins) {
    sfapp::ShowOutcomeBanner(true, 2, 2, 600);
    EXPECT_EQ(TextsUnder(sfapp::kOutcomeBannerName), "LEVEL COMPLETE|Kills 2/2   +600 coins|");
    // A loss with other numbers is passed on purpose: the first banner's text must stay as it was.
    sfapp::ShowOutcomeBanner(false, 0, 12, 0);  // one banner per level
    EXPECT_EQ(TextsUnder(sfapp::kOutcomeBannerName), "LEVEL COMPLETE|Kills 2/2   +600 coins|");
}


}  // namespace
