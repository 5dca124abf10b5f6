// The lobby around the level grid: the map lock and its tips, the play button, the settings
// window and its switches, the window stack behind the buttons.
#include <algorithm>
#include <set>

#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/menus/MapChoosePlane.h"
#include "game/online/BackendManager.h"
#include "game/menus/MenuFlow.h"
#include "game/menus/UIMainController.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace {

using menutest::MenuFlow;

// A missing object or one without a Text gives a placeholder holding the name, so a failed
// comparison says what was not found instead of crashing on null.
std::string TextOf(const std::string& name) {
    sf::GameObject* o = sf::UiDriver::FindObject(name);
    sf::Text* text = o ? o->GetComponent<sf::Text>() : nullptr;
    return text ? text->text : "<no text " + name + ">";
}

// Archives the levels for the maps in order from map 1: {20, 20, 20, 19} puts map 4 at 19. Maps
// past the end of the list keep what they had.
void SetProgress(std::initializer_list<int> levels) {
    int map = 1;
    for (int level : levels) ArchiveData::GetInstance().SetMapLevel(GameConst::MapName(map++), level);
}

TEST_F(MenuFlow, TheMenuOpensOnTheLobbyWithItsPanelClosed) {
    OpenMenu();
    ASSERT_TRUE(UIMainController::GetInstance());
    EXPECT_EQ(UIMainController::GetInstance()->GetCurrentUIType(), UIType::MapChoosePlane);
    EXPECT_TRUE(Visible("Button_Play"));
    EXPECT_TRUE(Visible("Button_Setting"));
    EXPECT_TRUE(Visible("Button_VideoReward"));
    EXPECT_FALSE(Visible("MapLevelChoose"));
    EXPECT_FALSE(Visible("Image_LevelBG"));
    EXPECT_FALSE(Visible("Button_Back"));
}

// The first press on play only brings up the level panel, so the Loading window must not be on top
// yet; the back button then hides the panel and its background again.
TEST_F(MenuFlow, PlayWithThePanelClosedOnlyOpensIt) {
    OpenMenu();
    Press("Button_Play", 20);
    EXPECT_TRUE(Visible("MapLevelChoose"));
    EXPECT_NE(UIMainController::GetInstance()->GetCurrentUIType(), UIType::Loading);
    Press("Button_Back");
    EXPECT_FALSE(Visible("MapLevelChoose"));
    EXPECT_FALSE(Visible("Image_LevelBG"));
}

TEST_F(MenuFlow, MapFiveStaysLockedUntilHalfTheLevelsOfTheMapsBelowAreReached) {
    // 20 + 20 + 20 + 19 = 79, one short of the 80 that map 5 asks for, so the test sits right at
    // the edge of the lock.
    SetProgress({20, 20, 20, 19});
    OpenMenu();
    Press("Button_Map", 20);
    ShowMapButton(5);
    Press("ChooseMapBtn5", 20);
    EXPECT_TRUE(Visible("LevelLockedTips"));
    EXPECT_TRUE(Visible("Button_WatchAds"));
    EXPECT_EQ(TextOf("Text_FillAmount"), "79/80");
    EXPECT_TRUE(Visible("ChooseMapBtn5/Image_Locked"));
    // Play on a locked map does nothing.
    Press("Button_Play", 20);
    ASSERT_TRUE(UIMainController::GetInstance());
    EXPECT_NE(UIMainController::GetInstance()->GetCurrentUIType(), UIType::Loading);

    // One more level on map 4 opens it the next time its lock is looked at.
    SetProgress({20, 20, 20, 20});
    // Changing the archive does not by itself refresh the tips on screen; choosing map 1 and then
    // map 5 again makes the lock be worked out anew, now with 80 of 80.
    ShowMapButton(1);
    Press("ChooseMapBtn1", 10);
    ShowMapButton(5);
    Press("ChooseMapBtn5", 20);
    EXPECT_FALSE(Visible("LevelLockedTips"));
    EXPECT_FALSE(Visible("ChooseMapBtn5/Image_Locked"));
    EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn5");
}

TEST_F(MenuFlow, AFreshArchiveShowsTheSumOfTheFirstFourMapsOnMapFivesTips) {
    OpenMenu();
    Press("Button_Map", 20);
    ShowMapButton(5);
    Press("ChooseMapBtn5", 20);
    // Every map starts at level 1, so four of the eighty levels are reached.
    EXPECT_EQ(TextOf("Text_FillAmount"), "4/80");
    sf::GameObject* bar = sf::UiDriver::FindObject("Image_SilderFillAmount");
    ASSERT_NE(bar, nullptr);
    // The bar shows the same share as the text: 4 of 80 is a fill of 0.05.
    EXPECT_FLOAT_EQ(bar->GetComponent<sf::Image>()->fillAmount, 4.0f / 80.0f);
}

TEST_F(MenuFlow, TheUnlockFlagOpensALockedMapAtOnce) {
    OpenMenu();
    Press("Button_Map", 20);
    ShowMapButton(6);
    Press("ChooseMapBtn6", 20);
    ASSERT_TRUE(Visible("LevelLockedTips"));
    // The flag goes into the archive before the event is sent, so whoever answers the event finds
    // it there. Unlike the route by progress, the map is not chosen again: the event alone has to
    // take the tips away.
    ArchiveData::GetInstance().SetIsUnLockedNum("ChooseMapBtn6", 1);
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(EventStringEnum::OnUnlockMapByMoney);
    Frames(5);
    EXPECT_FALSE(Visible("LevelLockedTips"));
}

TEST_F(MenuFlow, PlayOnAnOpenMapPushesTheLoadingWindowAndLoadsTheMapsScene) {
    OpenMenu();
    Press("Button_Map", 20);
    // Runs just one frame, so the Loading window is caught on top before the scene changes.
    Press("Button_Play", 1);
    EXPECT_EQ(UIMainController::GetInstance()->GetCurrentUIType(), UIType::Loading);
    EXPECT_FALSE(Visible("BottomPlane"));
    // The bar's image moves from the left edge to the full width over several frames.
    sf::GameObject* bar = sf::UiDriver::FindObject("Image_SliderContent");
    ASSERT_NE(bar, nullptr);
    auto* rect = bar->GetComponent<sf::RectTransform>();
    // The full width is read up front, as the bar belongs to the menu and may be gone once the
    // map's scene is active.
    const float width = rect->rect().Width();
    std::vector<float> xs;
    // Stops as soon as the scene changes, or after 30 frames if it never does. The position is
    // noted before each frame runs, so the first entry is the bar's starting place and the last is
    // where it stood just before the change.
    for (int i = 0; i < 30 && sf::SceneManager::GetActiveSceneName() == "Start"; ++i) {
        xs.push_back(rect->anchoredPosition().x);
        Frames(1);
    }
    EXPECT_EQ(sf::SceneManager::GetActiveSceneName(), GameConst::GetInstance().GetSceneName());
    ASSERT_GE(xs.size(), 4u);
    EXPECT_FLOAT_EQ(xs.front(), 0.0f);
    // The bar has to be full before the scene changes, not cut off part of the way.
    EXPECT_FLOAT_EQ(xs.back(), width);
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    // A sorted list would also allow a single jump from 0 to the full width; at least four
    // different positions show that the bar really moves.
    EXPECT_GT(std::set<float>(xs.begin(), xs.end()).size(), 3u);
}

}  // namespace

namespace {
TEST_F(MenuFlow, TheStartUpShowingIsUsedUpOnlyOnceThePromotionDataHasCome) {
    OpenMenu();
    LoadingOnces& once = *LoadingOnces::Instance;
    once.isFirstAppShowHighRecommented = true;
    auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
    // The event is sent twice with the same flag set; only the backend's own mark differs. The
    // first time it is not set, so the one start-up showing must be kept for later.
    bus.TriggerEvent(EventStringEnum::OnHighlyRecommentedDataDownload);
    EXPECT_TRUE(once.isFirstAppShowHighRecommented) << "the backend has not brought the promotion data";
    BackendManager& backend = BackendManager::Ensure();
    Frames(1);
    // Set by hand in place of a real download, so the second event finds the data present and uses
    // up the showing.
    backend.isHighlyRecommentedDataAlreadyDownload = true;
    bus.TriggerEvent(EventStringEnum::OnHighlyRecommentedDataDownload);
    EXPECT_FALSE(once.isFirstAppShowHighRecommented);
}
}  // namespace
