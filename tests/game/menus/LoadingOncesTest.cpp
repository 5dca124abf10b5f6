// The run-wide object: made once from its template, surviving scene loads, choosing the
// language at start, and lifting a stop of game time when the game comes back to the front.
#include "game/menus/LoadingOnces.h"
#include "game/menus/MenuFlow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"
#include "platform/engine/Time.h"
#include "platform/l10n/Localization.h"

namespace {

using menutest::MenuFlow;

TEST_F(MenuFlow, TheRunWideObjectIsMadeOnceAndOutlivesSceneLoads) {
    LoadingOnces& once = LoadingOnces::Ensure();
    EXPECT_EQ(&LoadingOnces::Ensure(), &once);
    EXPECT_EQ(once.gameObject()->Name(), "LoadingOnces");
    EXPECT_FLOAT_EQ(once.fpsMeasuringDelta, 0.5f);
    sf::SceneManager::LoadScene("Start");
    Frames(3);
    ASSERT_TRUE(LoadingOnces::Instance);
    EXPECT_EQ(LoadingOnces::Instance.Get(), &once);
}

TEST_F(MenuFlow, AGenericChineseDeviceGetsSimplifiedChineseAndAKoreanOneEnglish) {
    LoadingOnces& once = LoadingOnces::Ensure();
    once.ChooseLanguage("Chinese");
    EXPECT_EQ(once.currentGameLanguage, GameLanguage::ChineseSimplified);
    EXPECT_EQ(sf::l10n::Localization::Instance().CurrentLanguage(), "Chinese");
    once.ChooseLanguage("Korean");
    EXPECT_EQ(once.currentGameLanguage, GameLanguage::English);
    EXPECT_EQ(sf::l10n::Localization::Instance().CurrentLanguage(), "English");
}

TEST_F(MenuFlow, ComingBackFromTheBackgroundResumesGameTimeStoppedByAPanel) {
    LoadingOnces::Ensure();
    Frames(1);
    sf::Time::SetTimeScale(0.0f);  // as the level's shop holds it
    sf::log::Capture log;
    engine().SendApplicationPause(true);
    EXPECT_EQ(sf::Time::timeScale(), 0.0f);
    engine().SendApplicationPause(false);
    EXPECT_EQ(sf::Time::timeScale(), 1.0f);
    EXPECT_TRUE(log.Contains(LoadingOnces::kPauseLog));
    EXPECT_TRUE(log.Contains(LoadingOnces::kEnterLog));
}

}  // namespace
