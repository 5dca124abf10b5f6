// The in-level weapon choice with its real templates: only what the player can take up now is
// listed (grenades while any are in stock, the weapon lent for this level), and a tap on an
// owned gun remembers it for the next level and closes the list.
#include "game/hud/WeaponChooseInGame.h"

#include <gtest/gtest.h>

#include "game/foundation/ArchiveData.h"
#include "game/hud/PanelScene.h"
#include "game/hud/WeaponChooseItemInGame.h"
#include "game/hud/WeaponChooseKeys.h"
#include "game/session/GameWeaponHandler.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/window/Input.h"

namespace {

class WeaponChooseInGameTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        level->weaponChooseInGame = Panel("UIInterface/HUD/WeaponChooseInGame");
        Frames(1);
    }
    std::vector<std::string> Listed() {
        level->ShowWeaponChooseInGame(true);
        std::vector<std::string> names;
        for (WeaponChooseItemInGame* item : WeaponChooseInGame::instance->ShownItems())
            names.push_back(item->weaponInfo.DisplayName());
        return names;
    }
};

TEST_F(WeaponChooseInGameTest, ListsOnlyWhatCanBeTakenUpNow) {
    ArchiveData::GetInstance().SetGrenadeNum(0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Pistol", "Knife"}));
    ArchiveData::GetInstance().SetGrenadeNum(1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Pistol", "Knife", "Grenade"}));
    Weapons().tryWeaponName = "Rifle";
    Weapons().weapons[2].owned = true;
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Pistol", "Knife", "SMG", "Grenade", "Rifle"}));
    const auto& unavailable = WeaponChooseInGame::instance->unavailableList;
    ASSERT_FALSE(unavailable.empty());
    for (size_t i = 1; i < unavailable.size(); ++i) EXPECT_GE(unavailable[i - 1].price, unavailable[i].price);
}

TEST_F(WeaponChooseInGameTest, TappingAnOwnedGunRemembersItAndClosesTheList) {
    Weapons().weapons[2].owned = true;
    Listed();
    ASSERT_TRUE(level->isShowWeaponChoosePlane);
    WeaponChooseItemInGame* smg = WeaponChooseInGame::instance->ShownItems().at(2);
    ASSERT_EQ(smg->weaponInfo.DisplayName(), "SMG");
    smg->OnClickEquipBuy(false);
    EXPECT_EQ(sf::Prefs::GetString(GameWeaponHandler::kLastUsedWeaponKey, ""), "SMG");
    EXPECT_FALSE(level->isShowWeaponChoosePlane);
    EXPECT_FALSE(Shown("WeaponChooseInGame"));

    // An entry for a weapon that cannot be taken up ignores taps.
    Listed();
    WeaponChooseItemInGame* entry = WeaponChooseInGame::instance->ShownItems().front();
    entry->InitInfo(Weapons().weapons[5]);
    entry->OnClickEquipBuy(false);
    EXPECT_TRUE(level->isShowWeaponChoosePlane);
}

// The desktop: the list shows while Q is held, and for a second after each turn of the wheel.
TEST_F(WeaponChooseInGameTest, OnTheDesktopQAndTheWheelShowTheList) {
    GameController* controller = MakeController(1);
    controller->gameObject()->AddComponent<WeaponChooseKeys>();
    Frames(2);
    ASSERT_EQ(controller->curStatu, GameController::GameStatu::INGAME);
    sf::Input::InjectKey(WeaponChooseKeys::kKey, true);
    Frames(2);
    EXPECT_TRUE(Shown("WeaponChooseInGame"));
    Seconds(2.0f);
    EXPECT_TRUE(Shown("WeaponChooseInGame")) << "held";
    sf::Input::InjectKey(WeaponChooseKeys::kKey, false);
    Frames(2);
    EXPECT_FALSE(Shown("WeaponChooseInGame"));

    sf::Input::InjectScroll({0, 1});
    Frames(2);
    EXPECT_TRUE(Shown("WeaponChooseInGame"));
    Seconds(0.7f);
    EXPECT_TRUE(Shown("WeaponChooseInGame"));
    Seconds(0.5f);
    EXPECT_FALSE(Shown("WeaponChooseInGame"));
}

}  // namespace
