// The flow controller: what each flow event leaves for the menu, the store pages it opens, and
// the back key left to the menu's windows.
#include "game/foundation/Events.h"
#include "game/menus/GameLogic.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/MenuFlow.h"
#include "platform/engine/Os.h"
#include "game/foundation/GameConfig.h"
#include "game/menus/UIMainController.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/tween/NumberedEvents.h"

namespace {

using menutest::MenuFlow;

// One flow event and the hand-over flags LoadingOnces must hold after it: showAds is compared with
// isShowAdsFromSettlement, toNext with isToNextLevel, retry with isRetryCurrentLevel.
struct FlowCase {
    const char* name;
    Events event;
    bool showAds, toNext, retry;
};
// Printed by name: gtest would otherwise dump the bytes, padding and all.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }


class GameLogicFlowTest : public menutest::MenuFlow, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(GameLogicFlowTest, SetsTheHandOverFlagsAndLoadsTheMenu) {
    // Both objects have to exist before the dispatch: GameLogic answers the event, and the flags
    // are read through LoadingOnces::Instance.
    LoadingOnces::Ensure();
    GameLogic::Ensure();
    Frames(1);
    // Moving to another scene first gives the last check its meaning: "Start" has to be loaded by
    // the event, not merely still be active.
    sf::SceneManager::LoadScene("rk4");
    Frames(1);
    sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(GetParam().event));
    // No frame runs between the dispatch and these checks, so the flags must be set before
    // Dispatch returns. Only the scene change is given frames to finish.
    const LoadingOnces& once = *LoadingOnces::Instance;
    EXPECT_EQ(once.isShowAdsFromSettlement, GetParam().showAds);
    EXPECT_EQ(once.isToNextLevel, GetParam().toNext);
    EXPECT_EQ(once.isRetryCurrentLevel, GetParam().retry);
    Frames(6);
    EXPECT_EQ(sf::SceneManager::GetActiveSceneName(), "Start");
}

// GAMENEXT and GAMERESTART both ask for the ad and differ in which of toNext and retry is set;
// MAINMENU asks for the ad alone, and the last two events leave all three flags false.
INSTANTIATE_TEST_SUITE_P(Events, GameLogicFlowTest,
                         ::testing::Values(FlowCase{"GAMENEXT", Events::GAMENEXT, true, true, false},
                                           FlowCase{"GAMERESTART", Events::GAMERESTART, true, false, true},
                                           FlowCase{"MAINMENU", Events::MAINMENU, true, false, false},
                                           FlowCase{"BACKTOSTART", Events::BACKTOSTART, false, false, false},
                                           FlowCase{"GAMESTART", Events::GAMESTART, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuFlow, OnlyOneFlowControllerAnswersAndTheStorePagesOpenThroughTheSystem) {
    GameLogic::Ensure();
    // If this second controller also answered, each store page would open twice and the exact
    // two-entry list below would not match.
    sf::CreateObject("Second")->AddComponent<GameLogic>();
    Frames(2);
    std::vector<std::string> opened;
    sf::os::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    auto& numbered = sf::tween::NumberedEvents::Instance();
    numbered.Dispatch(EventNumber(Events::GAMERATE));
    numbered.Dispatch(EventNumber(Events::GAMEMORE));
    // The handler writes to the local list by reference, so it is taken out before that list goes
    // away.
    sf::os::SetOpenUrlHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.sevenfront.waveshooter",
                                                std::string(GameConfig::MoreGameAndroidUrl)}));
    numbered.Dispatch(EventNumber(Events::GAMEQUIT));
    EXPECT_TRUE(engine().QuitRequested());
}

TEST_F(MenuFlow, OneBackKeyPressInTheMenuOpensTheSettingsAndDoesNotQuit) {
    OpenMenu();
    ASSERT_EQ(sf::SceneManager::GetActiveSceneName(), "Start");
    // The key goes down and up on different frames, which makes a single press held for one frame.
    sf::Input::InjectKey(sf::keys::kEscape, true);
    Frames(1);
    sf::Input::InjectKey(sf::keys::kEscape, false);
    Frames(2);
    // The lobby opens the settings; the flow controller does not quit on one press.
    EXPECT_FALSE(engine().QuitRequested());
    EXPECT_EQ(UIMainController::GetInstance()->GetCurrentUIType(), UIType::Setting);
}

}  // namespace
