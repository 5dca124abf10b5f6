// The weapon shop with its real template and the content's weapon list: buying with exactly
// enough coins, grenade packs, owned guns, paging, the tip without enough coins, amounts near
// the 32-bit limit, a double tap, and weapons without picture or description.
#include "game/shop/ShopPlane.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/GameConst.h"
#include "game/hud/PanelScene.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/store/Prefs.h"

namespace {

// Positions in the content's weapon list. Reordering that list breaks these tests, as prices,
// ownership and the stored string are all addressed by position.
constexpr int kSmg = 2;
constexpr int kGrenade = 3;

class ShopPlaneTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        MakeLoadingOnces();
        shopObject = Panel("UIInterface/ShopPlane");
        Frames(1);
        shop = shopObject->GetComponent<ShopPlane>();
    }
    // Jumps straight to a weapon without paging. The display is refreshed here and not by changing
    // the weapon's data, so a test sets price, icon or type first and calls this afterwards.
    void ShowWeapon(int index) {
        shop->currentIndex = index;
        shop->UpdateItemDisplay();
    }
    static int Coins() { return ArchiveData::GetInstance().GetPlayerMoney(); }
    static void SetCoins(int coins) { ArchiveData::GetInstance().SetPlayerMoney(coins); }
    int Price(int index) const { return Weapons().weapons[index].price; }

    sf::GameObject* shopObject = nullptr;
    ShopPlane* shop = nullptr;
};

TEST_F(ShopPlaneTest, ExactlyThePriceBuysTheGunOnceAndMarksItsPosition) {
    SetCoins(Price(kSmg));
    ShowWeapon(kSmg);
    EXPECT_EQ(TextOf("Text_GunName"), "SMG");
    EXPECT_EQ(TextOf("Text_Price"), std::to_string(Price(kSmg)));
    for (const char* star : {"Star1", "Star2", "Star3"}) EXPECT_TRUE(Shown(star)) << "a gun is rated";
    const std::string before = sf::Prefs::GetString(WeaponManager::kWeaponKey, "");
    ASSERT_TRUE(sf::UiDriver::Press("Button_Buy"));
    // The second press comes before any frame has run, so the button still takes it; the purchase
    // must nevertheless be charged once.
    ASSERT_TRUE(sf::UiDriver::Press("Button_Buy"));
    Frames(1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Weapons().weapons[kSmg].owned);
    EXPECT_FALSE(Shown("Button_Buy"));
    const std::string after = sf::Prefs::GetString(WeaponManager::kWeaponKey, "");
    ASSERT_EQ(after.size(), before.size());
    // Compares the stored string character by character: position 2 must change and no other
    // position may.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i] != before[i], i == kSmg) << "position " << i;

    // Owned now: more coins buy nothing.
    SetCoins(50000);
    // Calls the handler directly because the buy button is hidden by now; the handler itself has
    // to refuse an owned gun.
    shop->OnClickBuyGunBtn();
    EXPECT_EQ(Coins(), 50000);
}

TEST_F(ShopPlaneTest, AGrenadePackAddsItsGrenadesAndStaysOnSale) {
    ArchiveData::GetInstance().SetGrenadeNum(3);
    // Pays for two packs of ten: the count goes from 3 to 13 with the first and to 23 with the
    // second, leaving no coins.
    SetCoins(Price(kGrenade) * 2);
    ShowWeapon(kGrenade);
    EXPECT_EQ(TextOf("Image_Grenade"), "X3");
    EXPECT_EQ(TextOf("Text_CostCoinAddNum"), "+ 10");
    EXPECT_FALSE(Shown("Star1")) << "the grenade is not a gun";
    Press("Button_Buy");
    EXPECT_EQ(ArchiveData::GetInstance().GetGrenadeNum(), 13);
    EXPECT_EQ(Coins(), Price(kGrenade));
    EXPECT_TRUE(Shown("Button_Buy"));
    EXPECT_EQ(TextOf("Image_Grenade"), "X13");
    // A double tap in one frame buys one pack, not two.
    ASSERT_TRUE(sf::UiDriver::Press("Button_Buy"));
    ASSERT_TRUE(sf::UiDriver::Press("Button_Buy"));
    Frames(1);
    EXPECT_EQ(ArchiveData::GetInstance().GetGrenadeNum(), 23);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopPlaneTest, PagingSkipsTheSecondStarterAndWrapsBothWays) {
    std::vector<int> forward, backward;
    int index = 0;
    // With three weapons, going forward from 0 passes over 1 and lands on 2, and the next step
    // wraps to 0. Going backward, 0 wraps to 2, and the next step passes over 1 to reach 0.
    for (int i = 0; i < 4; ++i) forward.push_back(index = ShopPlane::PageFrom(index, 3, +1));
    index = 0;
    for (int i = 0; i < 4; ++i) backward.push_back(index = ShopPlane::PageFrom(index, 3, -1));
    EXPECT_EQ(forward, (std::vector<int>{2, 0, 2, 0}));
    EXPECT_EQ(backward, (std::vector<int>{2, 0, 2, 0}));

    const int last = static_cast<int>(Weapons().weapons.size()) - 1;
    Press("Button_Next");
    EXPECT_EQ(shop->currentIndex, 2);
    // The first press goes from 2 past the second starter to 0, the second wraps from 0 to the
    // last weapon.
    Press("Button_Up");
    Press("Button_Up");
    EXPECT_EQ(shop->currentIndex, last);
    EXPECT_EQ(TextOf("Text_GunName"), Weapons().weapons[last].DisplayName());
}

TEST_F(ShopPlaneTest, TooFewCoinsShowTheTipInTheLanguageAndChangeNothing) {
    // The language is set before the weapon is shown, because the description is filled in at that
    // point.
    LoadingOnces::Instance->currentGameLanguage = GameLanguage::Portuguese;
    SetCoins(Price(kSmg) - 1);
    ShowWeapon(kSmg);
    Press("Button_Buy");
    Frames(1);
    EXPECT_EQ(TextOf("Text_Content"), "Dinheiro insuficiente!!");
    EXPECT_EQ(Coins(), Price(kSmg) - 1);
    EXPECT_FALSE(Weapons().weapons[kSmg].owned);
    EXPECT_FALSE(TextOf("Text_WeaponDes").empty());
    EXPECT_EQ(TextOf("Text_WeaponDes"), GameConst::GetInstance().WeaponMessageDeci().at("SMG").portuguese_Des);
}

TEST_F(ShopPlaneTest, AmountsNearTheIntegerLimitNeitherWrapNorBuy) {
    // The first pair is one coin short and the second exactly enough. The negative prices must be
    // refused: subtracting -5 would raise 100 coins to 105, and INT_MAX minus INT_MIN does not fit
    // an int.
    struct Case { int coins, price; bool buys; int coinsAfter; };
    for (const Case& c : {Case{INT_MAX - 1, INT_MAX, false, INT_MAX - 1}, Case{INT_MAX, INT_MAX, true, 0},
                          Case{100, -5, false, 100}, Case{INT_MAX, INT_MIN, false, INT_MAX}}) {
        WeaponItem& smg = Weapons().weapons[kSmg];
        // Needed because the second case buys the gun, and an owned gun would be refused whatever
        // its price.
        smg.owned = false;
        smg.price = c.price;
        SetCoins(c.coins);
        ShowWeapon(kSmg);
        shop->OnClickBuyGunBtn();
        Frames(1);
        EXPECT_EQ(smg.owned, c.buys) << c.coins << " coins, price " << c.price;
        EXPECT_EQ(Coins(), c.coinsAfter) << c.coins << " coins, price " << c.price;
    }
    // Only three more grenades fit, while a pack holds ten, so the sum must stop at INT_MAX
    // instead of wrapping to a negative count. A price of zero, unlike a negative one, is
    // accepted.
    ArchiveData::GetInstance().SetGrenadeNum(INT_MAX - 3);
    Weapons().weapons[kGrenade].price = 0;
    ShowWeapon(kGrenade);
    shop->OnClickBuyGunBtn();
    EXPECT_EQ(ArchiveData::GetInstance().GetGrenadeNum(), INT_MAX);
}

TEST_F(ShopPlaneTest, AWeaponWithoutPictureOrDescriptionShowsWithoutThemAndLogsOnce) {
    WeaponItem& smg = Weapons().weapons[kSmg];
    smg.icon = "UIInterface/WeaponIcons/NoSuchPicture";
    // The type serves both as the name shown and as the key for the description, so an unknown one
    // leaves the description empty.
    smg.type = "Prototype";
    sf::log::Capture log;
    ShowWeapon(kSmg);
    // Going to another weapon and back draws the incomplete one twice; each message must still be
    // logged a single time.
    ShowWeapon(0);
    ShowWeapon(kSmg);
    EXPECT_EQ(TextOf("Text_GunName"), "Prototype");
    EXPECT_EQ(TextOf("Text_WeaponDes"), "");
    EXPECT_EQ(log.Count("ShopPlane: no picture for Prototype"), 1u);
    EXPECT_EQ(log.Count("ShopPlane: no description for Prototype"), 1u);
    EXPECT_TRUE(Shown("Button_Buy"));
}

TEST_F(ShopPlaneTest, InALevelTheShopStopsTimeUntilItIsClosed) {
    // The panel starts hidden and is handed to the level, so that the level's own buy button is
    // what opens it and stops time.
    shopObject->SetActive(false);
    level->_shopPlane = shopObject;
    level->OnClickBuyBtn();
    EXPECT_EQ(sf::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown("ShopPlane"));
    // The back button has to work with the time scale at zero, or the level could not be resumed.
    Press("Button_Back");
    EXPECT_EQ(sf::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown("ShopPlane"));
}

}  // namespace
