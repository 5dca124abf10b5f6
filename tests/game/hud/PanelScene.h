#pragma once
// A level with the real interface templates for the panel tests: a canvas holding one panel
// template, the content's weapon list, a level manager for the kill counters, a settings store
// in a temporary folder and a hand-driven ad bridge.
#include <string>

#include <nlohmann/json.hpp>

#include "game/ads/AdsComponents.h"
#include "game/ads/MirelEventManager.h"
#include "game/foundation/FoundationComponents.h"
#include "game/hud/HudComponents.h"
#include "game/session/GameManager.h"
#include "game/session/LevelComponents.h"
#include "game/session/LevelFixture.h"
#include "game/session/WeaponManager.h"
#include "game/shop/ShopComponents.h"
#include "game/ads/FakeAdBridge.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/engine/ui/UiDriver.h"

namespace paneltest {

class PanelTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        sf::RegisterUiComponents();
        RegisterFoundationComponents();
        RegisterAdsComponents();
        RegisterHudComponents();
        RegisterLevelComponents();
        RegisterShopComponents();
        weapons = sf::InstantiateNode(nlohmann::json{
            {"name", "WeaponManager"},
            {"components", {{{"type", "WeaponManager"}, {"weaponList", "Game/Level/WeaponList"}, {"isClearWeapon", false}}}}});
        level = sf::CreateObject("LevelSystems")->AddComponent<GameManager>();
        canvas = sf::CreateObject("LevelHud");
        canvas->AddComponent<sf::RectTransform>();
        canvas->AddComponent<sf::Canvas>();
    }

    // The template at `path`, built under the canvas.
    sf::GameObject* Panel(const std::string& path) {
        auto prefab = sf::Resources::Load<sf::Prefab>(path);
        EXPECT_TRUE(prefab) << path;
        return prefab ? sf::Instantiate(*prefab, &canvas->transform()) : nullptr;
    }
    WeaponManager& Weapons() const { return *WeaponManager::Instance; }

    static std::string TextOf(const std::string& name) {
        sf::GameObject* o = sf::UiDriver::FindObject(name);
        auto* text = o ? o->GetComponentInChildren<sf::Text>(true) : nullptr;
        return text ? text->GetText() : "<missing " + name + ">";
    }
    static bool Shown(const std::string& name) {
        sf::GameObject* o = sf::UiDriver::FindObject(name);
        return o && o->ActiveInHierarchy();
    }
    // Presses a button through the pointer path and lets the frame run.
    void Press(const std::string& name) {
        ASSERT_TRUE(sf::UiDriver::Press(name)) << name;
        Frames(1);
    }
    // The last rewarded-video request answers from the bridge's thread; the answer reaches the
    // game on the next frame.
    void AnswerVideo(bool complete) {
        ads.bridge->AnswerFromOwnThread([complete](sf::adbridge::AdCallback& cb) {
            if (complete) cb.AdComplete();
            else cb.AdError(1);
        });
        Frames(2);
    }
    int VideoRequests() const { return ads.bridge->Count("showAd", "REWARD_01"); }

    sftest::FakeBridgeScope ads;
    sf::GameObject* weapons = nullptr;
    GameManager* level = nullptr;
    sf::GameObject* canvas = nullptr;
};

}  // namespace paneltest
