#pragma once
// A menu scene for the window stack tests: the three layers and the stack controller, built
// from a scene node the way the menu scene is, and a few window templates whose windows write
// down every notification the stack sends them. The templates live in a temporary content
// folder searched before the game's own, which supplies the real window panel.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ads/AdsComponents.h"
#include "game/foundation/UIResourceDefines.h"
#include "game/menus/GameUIRoot.h"
#include "game/menus/MenusComponents.h"
#include "game/menus/UIBaseWindow.h"
#include "game/menus/UIMainController.h"
#include "game/menus/UIWindowManager.h"
#include "game/menus/UIWindowPanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/UiComponents.h"
#include "support/EngineFixture.h"

namespace menutest {

// "StartGame enable", "MapChoosePlane exit", ... in the order the stack sent them.
inline std::vector<std::string> journal;

class ProbeWindow : public UIBaseWindow {
public:
    void OnWindowEnable() override { Note("enable"); }
    void OnWindwoDisable() override { Note("disable"); }
    void OnWindowEnter() override { Note("enter"); }
    void OnWindowExit() override { Note("exit"); }

private:
    void Note(const char* what) { journal.push_back(gameObject()->Name() + " " + what); }
};

// Kinds with a probe template; the others have none in the test content.
inline const std::vector<UIType> kProbeWindows = {UIType::StartGame, UIType::Loading, UIType::MapChoosePlane,
                                                  UIType::Setting, UIType::MoreGame};

class MenuScene : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterOnce();
        for (UIType type : kProbeWindows) WriteProbeTemplate(type);
        savedDirs = sf::Resources::ContentDirs();
        std::vector<std::string> dirs{content.path()};
        dirs.insert(dirs.end(), savedDirs.begin(), savedDirs.end());
        sf::Resources::SetContentDirs(dirs);
        sf::Resources::ClearCache();
        journal.clear();

        sf::InstantiateNode(nlohmann::json::parse(R"({
          "name": "Menu",
          "children": [
            { "name": "UIRootBack", "components": [{ "type": "Canvas" }, { "type": "GameUIRoot" }],
              "children": [{ "name": "UIRootBackBackground", "components": [{ "type": "Canvas" }] }] },
            { "name": "UIRootFront", "components": [{ "type": "Canvas" }, { "type": "GameUIRoot" }] },
            { "name": "UIRootHelp", "components": [{ "type": "Canvas" }, { "type": "GameUIRoot" }] },
            { "name": "UIMainController", "components": [{ "type": "UIMainController" }] }
          ]
        })"));
        ui = UIMainController::GetInstance();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        sf::Resources::SetContentDirs(savedDirs);
        sf::Resources::ClearCache();
    }

    static GameUIRoot& Layer(const char* name) { return *sf::Find(name)->GetComponent<GameUIRoot>(); }
    static UIBaseWindow* Cached(UIType type) {
        auto& cache = UIWindowManager::GetInstance().allWindowDic;
        auto it = cache.find(type);
        return it == cache.end() ? nullptr : it->second.Get();
    }
    // Where the window of that type is: its panel's layer, and "closed" when deactivated.
    static std::string Place(UIType type) {
        UIBaseWindow* window = Cached(type);
        if (!window) return "not created";
        sf::GameObject* panel = window->uiWindowPanel->gameObject();
        const sf::Transform* layer = panel->transform().Parent();
        return (layer ? layer->gameObject()->Name() : "no layer") + (panel->ActiveSelf() ? "" : " closed");
    }
    // The types on a layer's own stack, oldest first.
    static std::vector<UIType> Stack(const char* layer) {
        std::vector<UIType> types;
        for (const auto& window : Layer(layer).WindowStack()) types.push_back(window ? window->UIType() : UIType::UnKnown);
        return types;
    }
    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    UIMainController* ui = nullptr;

private:
    static void RegisterOnce() {
        static bool done = false;
        if (done) return;
        done = true;
        sf::RegisterUiComponents();
        RegisterMenusComponents();
        RegisterAdsComponents();
        sf::ComponentRegistry::Instance().Register<ProbeWindow>("ProbeWindow");
    }
    void WriteProbeTemplate(UIType type) {
        const std::string path = UIResourceDefines::GetUITemplatePath(type) + ".json";
        std::filesystem::create_directories(std::filesystem::path(content.file(path)).parent_path());
        std::ofstream(content.file(path)) << R"({ "name": "Probe",
            "components": [{ "type": "RectTransform" }, { "type": "ProbeWindow" }] })";
    }

    sftest::TempDir content;
    std::vector<std::string> savedDirs;
};

}  // namespace menutest
