// The level grid: which levels can be pressed, which one is preselected, and where the grid
// scrolls, on a fresh archive, with progress, and after a level's next or replay button.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/menus/MapLevelPlane.h"
#include "game/menus/MapLevelToggle.h"
#include "game/menus/MenuFlow.h"
#include "game/ads/PromotionGameManager.h"
#include "game/online/BackendManager.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Os.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

namespace {

using menutest::MenuFlow;

struct GridCase {
    const char* name;
    int progress;          // map 1's archived progress
    int currentLevel;      // the level just played
    bool next, retry;      // the hand-over flags of the results screen
    int expectedOn;        // 0: no toggle on
    float expectedScroll;
};
// Printed by name: gtest would otherwise dump the bytes, padding and all.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }


class LevelGridTest : public MenuFlow, public ::testing::WithParamInterface<GridCase> {};

TEST_P(LevelGridTest, PreselectsAndGreysOutAsTheMapsProgressSays) {
    const GridCase& c = GetParam();
    ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn1", c.progress);
    OpenMenu();
    LoadingOnces& once = *LoadingOnces::Instance;
    once.currentLevel = c.currentLevel;
    once.isToNextLevel = c.next;
    once.isRetryCurrentLevel = c.retry;
    Press("Button_Map", 20);

    ASSERT_TRUE(MapLevelPlane::instance);
    EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn1");
    for (int k = 1; k <= 40; ++k) {
        sf::Toggle* toggle = LevelToggle(k);
        ASSERT_NE(toggle, nullptr) << k;
        EXPECT_EQ(toggle->isOn(), k == c.expectedOn) << "level " << k;
        EXPECT_EQ(toggle->IsInteractable(), k <= std::min(41, c.progress)) << "level " << k;
    }
    if (c.expectedOn) {
        EXPECT_EQ(GameConst::GetInstance().currentMapLevel, c.expectedOn);
    }
    EXPECT_FLOAT_EQ(MapLevelPlane::instance->LevelGridScroll(), c.expectedScroll);
    EXPECT_FALSE(once.isToNextLevel);
    EXPECT_FALSE(once.isRetryCurrentLevel);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelGridTest,
                         ::testing::Values(GridCase{"FirstLaunch", 1, 0, false, false, 1, 0},
                                           GridCase{"Progress25", 25, 0, false, false, 25, 494},
                                           GridCase{"NextAfterLevel3", 4, 3, true, false, 4, 0},
                                           GridCase{"ReplayAfterLosingLevel7", 10, 7, false, true, 7, 0},
                                           GridCase{"NextAfterLevel40", 41, 40, true, false, 0, 494}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuFlow, TheRecommendationButtonOpensAGameOfTheHighlyRecommendedList) {
    std::vector<std::string> opened;
    sf::os::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    OpenMenu();
    Press("Button_Map", 20);
    ASSERT_TRUE(MapLevelPlane::instance);
    const auto& chosen = MapLevelPlane::instance->ChosenPromotion();
    ASSERT_TRUE(chosen) << "the packaged list gives a choice on a fresh install";
    Press("Button_Recommend");
    sf::os::SetOpenUrlHandler(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=" + chosen->gamePackageId});
    bool listed = false;
    for (const auto& info : PromotionGameManager::instance->HighlyPromotionGameInfoList())
        listed = listed || info.gamePackageId == chosen->gamePackageId;
    EXPECT_TRUE(listed);
}

TEST_F(MenuFlow, AToggleShowsItsMapAndLevelAndMakesItsLevelCurrent) {
    ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn3", 12);
    OpenMenu();
    Press("Button_Map", 20);
    ShowMapButton(3);
    Press("ChooseMapBtn3", 20);
    EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn3");
    EXPECT_EQ(ArchiveData::GetInstance().GetChooseMapName(), "ChooseMapBtn3");
    EXPECT_TRUE(LevelToggle(12)->isOn());
    sf::GameObject* label = sf::UiDriver::FindObject("Toggle_Level12/Text_Level");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<sf::Text>()->text, "3-12");
    Press("Toggle_Level5");
    EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 5);
    // A level beyond the progress cannot be pressed.
    Press("Toggle_Level13");
    EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 5);
}

// The toggles get their numbers and locks when the archived map is announced, a moment after
// the panel opens; until then no toggle shows or takes a press, locked or not.
TEST_F(MenuFlow, TheLevelGridShowsOnlyOnceItsTogglesKnowTheirLocks) {
    OpenMenu();
    Press("Button_Map", 0);
    for (int frame = 0; frame < 5 && !MapLevelPlane::instance; ++frame) Frames(1);  // the panel opens on a later frame
    ASSERT_TRUE(MapLevelPlane::instance);
    sf::GameObject* second = sf::UiDriver::FindObject("Toggle_Level2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(sf::CanvasGroup::EffectiveAlpha(second), 0.0f);
    EXPECT_FALSE(LevelToggle(2)->IsInteractable()) << "level 2 is locked on a fresh archive";

    Frames(5);
    EXPECT_EQ(sf::CanvasGroup::EffectiveAlpha(second), 1.0f);
    sf::GameObject* label = sf::UiDriver::FindObject("Toggle_Level2/Text_Level");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<sf::Text>()->text, "1-2");
    EXPECT_TRUE(LevelToggle(1)->IsInteractable());
    EXPECT_FALSE(LevelToggle(2)->IsInteractable());
}

// The backend's title data arrives at no fixed frame; while the level grid is open it picks a
// recommendation and the icons start turning. None of that may take numbers from the seeded
// source, or every later seeded draw of the run (a bot's level, an ad's turn, the trial's
// weapon) moves with the answer's frame.
TEST_F(MenuFlow, TitleDataArrivingOverTheLevelGridDrawsNothingFromTheSeededSource) {
    OpenMenu();
    Press("Button_Map", 20);
    ASSERT_TRUE(MapLevelPlane::instance);
    const auto asset = sf::Resources::Load<sf::TextAsset>("TitleData/TitleData");
    ASSERT_TRUE(asset);
    sf::backend::TextMap answer;
    const nlohmann::json shipped = nlohmann::json::parse(asset->Text());
    for (const auto& [key, value] : shipped.items())
        answer[key] = value.is_string() ? value.get<std::string>() : value.dump();
    const std::uint64_t before = sf::Random::Draws();
    Frames(50);
    ASSERT_EQ(sf::Random::Draws(), before) << "the open grid draws by itself; this test needs a quiet screen";
    BackendManager::Ensure().GetTitleDataResult(answer);
    Frames(50);
    EXPECT_EQ(sf::Random::Draws(), before);
    EXPECT_TRUE(PromotionGameManager::instance);
}

}  // namespace
