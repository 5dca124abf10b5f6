// The cross-promotion on screen, with the game's own templates and packaged lists on a fresh
// install: the more-games window in a level, the pop-up and its interval, the cycling icon.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PromotionFixture.h"
#include "game/ads/AdHighlyRecommented.h"
#include "game/ads/AdsComponents.h"
#include "game/ads/AdsPromotionIcon.h"
#include "game/ads/MoreGamePlane.h"
#include "game/ads/PromotionGameManager.h"
#include "game/ads/PromotionManager.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/UIFlash.h"
#include "game/hud/HudComponents.h"
#include "game/hud/UIGameController.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/MenusComponents.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Os.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioComponents.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/l10n/L10nComponents.h"
#include "game/GameComponentsOnce.h"
#include "support/EngineFixture.h"

namespace {
// The ids in the order of the packaged list. The tests compare against positions here, so a change
// to the packaged games has to be made in this table too.
const char* const kPackagedOrder[] = {"com.sevenfront.harborrun", "com.sevenfront.skycourier", "com.sevenfront.moleminer",
                                      "com.sevenfront.pixelgarden", "com.sevenfront.rallydust", "com.sevenfront.starkeeper"};

// Works on the packaged templates and lists rather than on made-up ones, placed under a bare
// canvas. Store pages are not opened: their addresses are collected in `opened`.
class PromotionWindowsTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sftest::RegisterGameComponentsOnce();
        sf::AudioDevice::SetHeadless(true);
        playerData_.Open();
        // The handler holds this fixture's address, so TearDown has to take it out again before
        // the fixture goes away.
        sf::os::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
        // The manager outlives a single test. Destroying it here and in TearDown makes its lists
        // be built anew from this test's own player data.
        PromotionGameManager::Destroy();
        canvas = sf::CreateObject("Canvas");
        canvas->AddComponent<sf::RectTransform>();
        canvas->AddComponent<sf::Canvas>();
    }
    void TearDown() override {
        PromotionGameManager::Destroy();
        EngineTest::TearDown();
        sf::os::SetOpenUrlHandler(nullptr);
        playerData_.Close();
    }
    // A missing template is recorded as a failure and gives null, so callers assert on the result
    // before they use it.
    sf::GameObject* Template(const std::string& path) {
        auto prefab = sf::Resources::Load<sf::Prefab>(path);
        EXPECT_TRUE(prefab) << path;
        return prefab ? sf::Instantiate(*prefab, &canvas->transform()) : nullptr;
    }
    // An object that does not exist and one hidden by itself or by a parent both count as not
    // shown.
    static bool Shown(const std::string& name) {
        sf::GameObject* o = sf::UiDriver::FindObject(name);
        return o && o->ActiveInHierarchy();
    }
    // The extra frame lets the press take effect before the test looks. A failed assertion here
    // ends Press, not the test that called it.
    void Press(const std::string& name) {
        ASSERT_TRUE(sf::UiDriver::Press(name)) << name;
        Frames(1);
    }

    sf::GameObject* canvas = nullptr;
    std::vector<std::string> opened;

private:
    sftest::FreshPlayerData playerData_;
};

TEST_F(PromotionWindowsTest, TheLevelsMoreGamesWindowListsOurOtherGamesAndOpensTheirStorePages) {
    sf::GameObject* root = sf::CreateObject("UIGameController", &canvas->transform());
    root->AddComponent<sf::RectTransform>()->StretchToParent();
    root->AddComponent<UIGameController>();
    Frames(1);
    UIGameController::GetInstance()->PushMoreGame();
    Frames(2);
    sf::GameObject* window = UIGameController::GetInstance()->MoreGameWindow();
    ASSERT_TRUE(window);
    auto* plane = window->GetComponent<MoreGamePlane>();
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->VisibleRows(), std::size(kPackagedOrder)) << "the packaged list fills it with no network";
    EXPECT_FALSE(Shown("Image_Loading"));

    // The path names the row as well as the button. Rows count from 1, so row 3 is the table's
    // entry at index 2, Mole Miner.
    Press("MoreGameItem3/Button_Install");
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.sevenfront.moleminer"});

    Press("Button_Close");
    // Closing hides the window and keeps the object, which is why the same pointer can be compared
    // after the second opening.
    EXPECT_FALSE(window->ActiveSelf());
    UIGameController::GetInstance()->PushMoreGame();
    EXPECT_EQ(UIGameController::GetInstance()->MoreGameWindow(), window) << "opened again, not made again";
    EXPECT_TRUE(window->ActiveSelf());
}

TEST_F(PromotionWindowsTest, ThePopUpShowsAfterEveryThirdResultPulsesAndOpensItsGame) {
    LoadingOnces& once = LoadingOnces::Ensure();
    Frames(1);  // the run-wide object builds the lists at start
    sf::GameObject* popUp = Template("UIInterface/Common/AdHighlyRecommented");
    ASSERT_TRUE(popUp);
    auto* ad = popUp->GetComponent<AdHighlyRecommented>();
    std::vector<bool> shown;
    for (int result = 1; result <= 3; ++result) {
        // The count has to rise before the pop-up is switched on, because switching on is when it
        // decides. It sees 1, 2 and 3, shows at 3 and sets the count back to 0.
        ++once.alreadyPlayTimes;
        popUp->SetActive(false);
        popUp->SetActive(true);  // the lobby comes back after each result
        Frames(1);
        shown.push_back(Shown(AdHighlyRecommented::kBody));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(once.alreadyPlayTimes, 0);
    // The choice is a weighted draw, so the test takes whichever game was picked and checks the
    // picture and the store address against it.
    ASSERT_TRUE(ad->adhrm);
    auto* app = sf::UiDriver::FindObject(AdHighlyRecommented::kAppImage)->GetComponent<sf::Image>();
    EXPECT_EQ(app->sprite(), ad->adhrm->gameIconTexture);
    EXPECT_TRUE(app->sprite());

    // Twelve frames of 0.02 s make 0.24 s. The scale is then on its way between full size and the
    // pulse's smallest, so both bounds are strict.
    Frames(12);  // a quarter of a second into the pulse
    const float scale = sf::UiDriver::FindObject(AdHighlyRecommented::kAnimationLayer)->transform().LocalScale().x;
    EXPECT_LT(scale, 1.0f);
    EXPECT_GT(scale, AdHighlyRecommented::kPulseScale);

    Press(AdHighlyRecommented::kDownloadButton);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=" + ad->adhrm->gamePackageId});
    EXPECT_FALSE(Shown(AdHighlyRecommented::kBody));
}

TEST_F(PromotionWindowsTest, TheCyclingIconShowsEachOfOurOtherGamesInTurn) {
    Frames(1);
    sf::GameObject* object = Template("UIInterface/Common/AdsPromotionIcon");
    ASSERT_TRUE(object);
    auto* icon = object->GetComponent<AdsPromotionIcon>();
    Frames(1);
    std::vector<std::string> seen;
    // Goes one step further than there are games: six games give seven looks, and the seventh must
    // be the first game again.
    for (size_t i = 0; i <= std::size(kPackagedOrder); ++i) {
        ASSERT_TRUE(icon->Shown());
        seen.push_back(icon->Shown()->gamePackageId);
        // One frame more than the interval holds, so the change has surely happened. An interval
        // of 2 s would give 100 + 1 frames.
        Frames(static_cast<int>(icon->_updateSpakeTime / 0.02f) + 1);
    }
    std::vector<std::string> expected(std::begin(kPackagedOrder), std::end(kPackagedOrder));
    expected.push_back(kPackagedOrder[0]);  // and round again
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(Shown(AdsPromotionIcon::kBadge));
    Press("AdsPromotionIcon");
    // The expected address is built from the game on show at the press, since the icon has moved
    // on during the loop.
    EXPECT_EQ(opened.back(), "market://details?id=" + icon->Shown()->gamePackageId);
}

// Each change of game lights the icon up a tenth of a second later, and the light fades away.
TEST_F(PromotionWindowsTest, TheCyclingIconFlashesAMomentAfterEachChange) {
    Frames(1);
    sf::GameObject* object = Template("UIInterface/Common/AdsPromotionIcon");
    ASSERT_TRUE(object);
    auto* icon = object->GetComponent<AdsPromotionIcon>();
    sf::GameObject* flash = sf::UiDriver::FindObject(AdsPromotionIcon::kFlash);
    ASSERT_TRUE(flash && flash->GetComponent<UIFlash>());
    // Reads the colour of the image that sits on the same object as the flash component.
    auto alpha = [flash] { return flash->GetComponent<sf::Image>()->color.a; };
    // The second round shows that a flash which has faded out can be lit again.
    for (int change = 0; change < 2; ++change) {
        // Called directly, so the test need not wait for the icon's own interval to pass.
        icon->ShowNextIcon();
        Frames(2);  // 0.04 s
        EXPECT_EQ(alpha(), 0.0f) << "not yet";
        Frames(5);  // 0.14 s
        EXPECT_GT(alpha(), 0.5f) << "lit";
        Frames(25);  // 0.64 s
        EXPECT_EQ(alpha(), 0.0f) << "faded";
    }
}

// The icon set of the run-wide object, as the game packages it, reaches the lobby's icon view
// a second after it shows; the view stays clear until then.
TEST_F(PromotionWindowsTest, TheRunWideIconSetFeedsTheLobbysIconView) {
    // Gives the first component of that type, or a null value that the caller must test for. The
    // node has to have a components list, since a constant JSON object cannot be asked for a key
    // it lacks.
    auto componentOf = [](const nlohmann::json& node, const std::string& type) {
        for (const auto& c : node["components"])
            if (c["type"] == type) return c;
        return nlohmann::json();
    };
    auto once = sf::Resources::Load<sf::Prefab>("LoadingOnce/LoadingOnce");
    ASSERT_TRUE(once);
    const nlohmann::json client = componentOf(once->Json(), "PromotionManager");
    ASSERT_FALSE(client.is_null());
    // Takes just this component's packaged settings into a new object, so the rest of the run-wide
    // prefab is not brought to life.
    auto* manager = sf::InstantiateNode({{"name", "PromotionManager"}, {"components", {client}}})->GetComponent<PromotionManager>();
    ASSERT_GE(manager->_defaultContext.icons.size(), 2u);
    for (const auto& icon : manager->_defaultContext.icons) EXPECT_TRUE(icon.texture) << icon.name;

    auto lobby = sf::Resources::Load<sf::Prefab>("UIInterface/MapChoosePlane");
    ASSERT_TRUE(lobby);
    nlohmann::json viewNode;
    // Looks at the lobby's direct children alone; an icon view nested deeper would not be found
    // and the assertion below would fail.
    for (const auto& child : lobby->Json()["children"])
        if (child.value("name", "") == "UIPromotionIcon") viewNode = child;
    ASSERT_FALSE(viewNode.is_null()) << "the lobby places an icon view";
    PromotionManager::Index = 0;  // the rotation position belongs to the run, not to this test
    // The manager already exists at this point, so the view has an icon set to draw from when its
    // second is up.
    auto* view = sf::InstantiateNode(viewNode, &canvas->transform())->GetComponent<sf::Image>();
    Frames(1);
    EXPECT_EQ(view->color.a, 0.0f);
    // With the frame before, 56 frames or 1.12 s have passed, just beyond the one-second wait.
    Frames(55);  // 1.1 s
    EXPECT_EQ(view->sprite(), manager->_defaultContext.icons[0].texture);
    EXPECT_EQ(view->color.a, 1.0f);
}
}  // namespace
