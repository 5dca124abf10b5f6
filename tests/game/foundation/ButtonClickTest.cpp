#include "game/foundation/ButtonClick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ads/MirelAdsManager.h"
#include "game/foundation/SceneAudioTest.h"
#include "platform/adbridge/AdBridge.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/tween/NumberedEvents.h"

namespace {

// Notes the placements the ad service asks for.
class PlacementLog : public sf::adbridge::AdBridge {
public:
    // The callback is dropped and never answered, so a dispatch that waited for the ad's result
    // would not arrive in these tests.
    void showAd(const std::string& placement, std::shared_ptr<sf::adbridge::AdCallback>) override {
        shown.push_back(placement);
    }
    void removeAd(const std::string&) override {}
    void checkAdEnable(const std::string&, std::shared_ptr<sf::adbridge::AdCallback>) override {}
    std::vector<std::string> shown;
};

class ButtonClickTest : public sftest::SceneAudioTest {
protected:
    void SetUp() override {
        SceneAudioTest::SetUp();
        sf::adbridge::AdBridge::SetInstance(ads);
        // NONE is subscribed as well, so a dispatch of it would be recorded and not go unnoticed.
        for (Events e : {Events::GAMENEXT, Events::GAMERESTART, Events::MAINMENU, Events::NONE})
            sf::tween::NumberedEvents::Instance().Subscribe(EventNumber(e), {this, "test"}, [this, e](const std::any&) {
                dispatched.push_back({EventNumber(e), ads->shown.size()});
            });
    }
    // The handlers capture this fixture and the event table is a singleton, so they are cleared
    // before the fixture goes away.
    void TearDown() override {
        sf::tween::NumberedEvents::Instance().Clear();
        sf::adbridge::AdBridge::SetInstance(nullptr);
        SceneAudioTest::TearDown();
    }
    // The button member points at the latest button only, so a test has to click one before it
    // makes the next.
    ButtonClick* MakeButton(Events id) {
        sf::GameObject* go = sf::CreateObject("Button_Next");
        button = go->AddComponent<sf::Button>();
        auto* click = go->AddComponent<ButtonClick>();
        click->EventId = id;
        return click;
    }

    struct Dispatch {
        int number;
        size_t adsAskedBefore;
        bool operator==(const Dispatch&) const = default;
    };
    std::shared_ptr<PlacementLog> ads = std::make_shared<PlacementLog>();
    std::vector<Dispatch> dispatched;
    sf::Button* button = nullptr;
};

TEST_F(ButtonClickTest, LeavingALevelAsksForANativeAdBeforeDispatching) {
    sf::log::Capture log;
    MakeButton(Events::GAMENEXT);
    button->onClick.Invoke();
    // Number 8 arrives with one ad already asked for; the opposite order would record {8, 0}.
    EXPECT_EQ(dispatched, (std::vector<Dispatch>{{8, 1}}));
    EXPECT_EQ(ads->shown, std::vector<std::string>{MirelAdsManager::NATIVE_01});
    EXPECT_TRUE(log.Contains(ButtonClick::kClickedLog));
}

TEST_F(ButtonClickTest, OtherNumbersDispatchWithoutAnAdAndNoneDispatchesNothing) {
    MakeButton(Events::GAMERESTART);
    button->onClick.Invoke();
    MakeButton(Events::NONE);
    button->onClick.Invoke();
    EXPECT_EQ(dispatched, (std::vector<Dispatch>{{5, 0}}));
    EXPECT_TRUE(ads->shown.empty());
}

TEST_F(ButtonClickTest, ListensOnlyWhileEnabledAndPlaysItsClip) {
    CreateAudio();
    ButtonClick* click = MakeButton(Events::MAINMENU);
    click->clickClip = sf::Resources::Load<sf::AudioClip>("Music/Sound_Button");
    ASSERT_TRUE(click->clickClip);
    button->onClick.Invoke();
    EXPECT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(EffectsPlayed(), 1);

    click->SetEnabled(false);
    button->onClick.Invoke();
    EXPECT_EQ(dispatched.size(), 1u);
    click->SetEnabled(true);
    button->onClick.Invoke();
    // The count goes 1, 1, 2 over the three clicks. A listener left in place while disabled would
    // add one on the second click, and a doubled one would add two on the third.
    EXPECT_EQ(dispatched.size(), 2u);  // subscribed once again, not twice
}

}  // namespace
