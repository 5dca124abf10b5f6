// The settings window in the menu: its leave buttons, its switches and what they announce, and
// that the switches are what the archive keeps.
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/menus/MenuFlow.h"
#include "game/menus/SceneResolution.h"
#include "game/foundation/GameUtility.h"
#include "game/menus/UIMainController.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/RenderSettings.h"

namespace {

class SettingTest : public menutest::MenuFlow {
protected:
    void OpenSettings() {
        OpenMenu();
        Press("Button_Setting", 10);
        ASSERT_EQ(UIMainController::GetInstance()->GetCurrentUIType(), UIType::Setting);
    }
    void TearDown() override {
        // The bus lives for the whole process: the counter goes with its test.
        EventDispatcher::GetInstance().GetEventManagerInstance().RemoveEventListener(
            EventStringEnum::OnVolumeChanged, EventCallback<>(this, "count", nullptr));
        MenuFlow::TearDown();
    }
    void CountVolumeChanges() {
        EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
            EventStringEnum::OnVolumeChanged, EventCallback<>(this, "count", [this] { ++volumeChanges; }));
    }
    static bool IsOn(const std::string& name) { return sf::UiDriver::FindObject(name)->GetComponent<sf::Toggle>()->isOn(); }

    int volumeChanges = 0;
};

TEST_F(SettingTest, InTheMenuOnlyTheQuitButtonShowsAmongTheWaysOut) {
    OpenSettings();
    EXPECT_TRUE(Visible("Button_QuitGame"));
    EXPECT_FALSE(Visible("Button_Reload"));
    EXPECT_FALSE(Visible("Button_BackMainIn"));
    Press("Setting/Button_Close");
    EXPECT_EQ(UIMainController::GetInstance()->GetCurrentUIType(), UIType::MapChoosePlane);
    EXPECT_FALSE(Visible("Toggle_Music"));
}

TEST_F(SettingTest, SoundOffIsAnnouncedOnceAndMusicOffNotAtAll) {
    OpenSettings();
    CountVolumeChanges();
    ASSERT_TRUE(IsOn("Toggle_Sound"));
    Press("Toggle_Sound");
    EXPECT_EQ(volumeChanges, 1);
    EXPECT_FALSE(ArchiveData::GetInstance().GetSoundIsOn());
    Press("Toggle_Music");
    EXPECT_EQ(volumeChanges, 1);
    EXPECT_FALSE(ArchiveData::GetInstance().GetMusicIsOn());
}

TEST_F(SettingTest, TheSwitchesAreReadBackFromTheStoreAfterARestart) {
    OpenSettings();
    Press("Toggle_Music");
    Press("Toggle_Sound");
    // A new run on the same data folder: the store is reopened and the menu built again.
    sf::Engine::Reset();
    sf::Prefs::Close();
    sf::Prefs::Open(dataDir.path());
    OpenSettings();
    EXPECT_FALSE(IsOn("Toggle_Music"));
    EXPECT_FALSE(IsOn("Toggle_Sound"));
}

// The lower scene resolution is off on a new store, drawn as soon as it is switched on, kept
// across a restart, and in force from start-up (before the settings are ever opened again).
TEST_F(SettingTest, TheLowerSceneResolutionIsOffUntilChosenAndKeptAcrossARestart) {
    OpenSettings();
    ASSERT_FALSE(IsOn("Toggle_LowResolution"));
    EXPECT_EQ(sf::RenderSettings::sceneScale(), 1.0f);
    Press("Toggle_LowResolution");
    EXPECT_TRUE(ArchiveData::GetInstance().GetLowResolutionScene());
    EXPECT_EQ(sf::RenderSettings::sceneScale(), SceneResolution::kLowScale);
    sf::Engine::Reset();
    sf::Prefs::Close();
    sf::Prefs::Open(dataDir.path());
    EXPECT_EQ(sf::RenderSettings::sceneScale(), 1.0f) << "a new engine starts at full resolution";
    OpenMenu();
    EXPECT_EQ(sf::RenderSettings::sceneScale(), SceneResolution::kLowScale) << "start-up applies the stored choice";
    OpenSettings();
    EXPECT_TRUE(IsOn("Toggle_LowResolution"));
    Press("Toggle_LowResolution");
    EXPECT_EQ(sf::RenderSettings::sceneScale(), 1.0f);
    EXPECT_FALSE(ArchiveData::GetInstance().GetLowResolutionScene());
}

}  // namespace

namespace {

// In a level there is no window stack: the panel sits on the heads-up display.
class LevelSettingTest : public menutest::MenuFlow {
protected:
    sf::GameObject* BuildLevelPanel() {
        auto prefab = sf::Resources::Load<sf::Prefab>("UIInterface/HUD/LevelHud");
        EXPECT_TRUE(prefab);
        sf::GameObject* hud = sf::Instantiate(*prefab);
        Frames(2);
        sf::Transform* panel = GameUtility::FindDeepChild(&hud->transform(), "Setting");
        return panel ? panel->gameObject() : nullptr;
    }
};

TEST_F(LevelSettingTest, TheGameHoldsStillWhileThePanelIsOpenAndGoesOnAfterClose) {
    sf::GameObject* panel = BuildLevelPanel();
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    Frames(2);
    EXPECT_EQ(sf::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Visible("Button_Reload"));
    EXPECT_TRUE(Visible("Button_BackMainIn"));
    Press("Setting/Button_Close", 2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(sf::Time::timeScale(), 1.0f);
}

TEST_F(LevelSettingTest, TheLevelPanelSwitchesTheLowerSceneResolutionToo) {
    sf::GameObject* panel = BuildLevelPanel();
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    Frames(2);
    ASSERT_TRUE(Visible("Toggle_LowResolution"));
    Press("Toggle_LowResolution", 2);
    EXPECT_EQ(sf::RenderSettings::sceneScale(), SceneResolution::kLowScale);
    EXPECT_TRUE(ArchiveData::GetInstance().GetLowResolutionScene());
}

TEST_F(LevelSettingTest, BackToTheMenuLiftsTheHoldAndLoadsTheMenuScene) {
    LoadingOnces::Ensure();
    sf::GameObject* panel = BuildLevelPanel();
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    Frames(2);
    Press("Button_BackMainIn", 10);
    EXPECT_EQ(sf::Time::timeScale(), 1.0f);
    EXPECT_TRUE(LoadingOnces::Instance->isShowAdsFromSettlement);
    EXPECT_EQ(sf::SceneManager::GetActiveSceneName(), "Start");
}

}  // namespace
