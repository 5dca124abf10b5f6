#pragma once
// The real menu scene from content/, on a fresh archive: the splash's run-wide objects, the
// "Start" scene loaded and given time to open its first window. Presses go through the same
// pointer path as a finger.
#include <string>

#include "game/ads/AdsComponents.h"
#include "game/ads/PromotionGameManager.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/GameConst.h"
#include "game/menus/GameLogic.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/MenusComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/audio/AudioComponents.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/l10n/L10nComponents.h"
#include "platform/engine/store/Prefs.h"
#include "game/GameComponentsOnce.h"
#include "support/EngineFixture.h"

namespace menutest {

class MenuFlow : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sftest::RegisterGameComponentsOnce();
        sf::AudioDevice::SetHeadless(true);
        sf::Prefs::Open(dataDir.path());
        GameConst::GetInstance().currentMapName.clear();
        GameConst::GetInstance().currentMapLevel = 1;
    }
    void TearDown() override {
        EngineTest::TearDown();
        PromotionGameManager::Destroy();  // the next test is a fresh run
        sf::Prefs::Close();
    }

    // The splash's objects, then the menu scene, run until its windows have settled.
    void OpenMenu() {
        LoadingOnces::Ensure();
        GameLogic::Ensure();
        sf::SceneManager::LoadScene("Start");
        Frames(40);
    }
    void Press(const std::string& name, int frames = 10) {
        ASSERT_TRUE(sf::UiDriver::Press(name)) << name << " is not on screen";
        Frames(frames);
    }
    // Scrolls the map list so the button of map `index` is at the top, as a finger would.
    void ShowMapButton(int index) {
        sf::GameObject* grid = sf::UiDriver::FindObject("MapGrid");
        ASSERT_NE(grid, nullptr);
        auto* rect = grid->GetComponent<sf::RectTransform>();
        rect->SetAnchoredPosition({rect->anchoredPosition().x, static_cast<float>(index - 1) * 190.0f - 30.0f});
        Frames(2);
    }
    static sf::Toggle* LevelToggle(int level) {
        sf::GameObject* o = sf::UiDriver::FindObject("Toggle_Level" + std::to_string(level));
        return o ? o->GetComponent<sf::Toggle>() : nullptr;
    }
    static bool Visible(const std::string& name) {
        sf::GameObject* o = sf::UiDriver::FindObject(name);
        return o && o->ActiveInHierarchy();
    }

    sftest::TempDir dataDir;
};

}  // namespace menutest
