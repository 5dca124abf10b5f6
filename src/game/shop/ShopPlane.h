#pragma once
// The weapon shop: pages through the weapon list one weapon at a time (the second starter
// weapon is never shown), with its picture, name, rating, price and description in the
// interface language, and sells it for coins. The grenade entry sells packs and stays on sale.
// It opens from the menu as a window and inside a level from the display's buy button, which
// stops game time while the shop is open.
#include <array>
#include <string>
#include <vector>

#include "game/foundation/Wording.h"
#include "game/menus/UIBaseWindow.h"
#include "game/session/WeaponItem.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace sf

class ShopPlane : public UIBaseWindow {
public:
    static constexpr const char* kBackName = "Button_Back";
    static constexpr const char* kBuyName = "Button_Buy";
    static constexpr const char* kNextName = "Button_Next";
    static constexpr const char* kUpName = "Button_Up";
    static constexpr const char* kVideoName = "Button_Video";
    static constexpr const char* kVideo2Name = "Button_Video2";
    static constexpr const char* kIconName = "Image_WeaponIcon";
    static constexpr const char* kGunNameName = "Text_GunName";
    static constexpr const char* kPriceName = "Text_Price";
    static constexpr const char* kGrenadeImageName = "Image_Grenade";
    static constexpr const char* kWeaponToggleName = "ShopToggle1";
    static constexpr const char* kWeaponContentName = "WeaponShopContent";
    static constexpr const char* kDescriptionName = "Text_WeaponDes";
    static constexpr const char* kPackName = "Text_CostCoinAddNum";
    static constexpr const char* kClickKey = "ShopPlane";
    static constexpr Wordings kNotEnoughMoney = {"Not enough money!!", "金币不足", "金幣不足", "金貨がない",
                                                 "Dinheiro insuficiente!!"};
    static constexpr int kStarCount = 3;
    static constexpr int kSkippedIndex = 1;

    int currentIndex = 0;
    WeaponItem _currentItem;
    std::vector<WeaponItem> _weaponItemsList;

    void OnClickBuyGunBtn();
    void OnNextClicked();
    void OnPrevClicked();
    void OnClickBackBtn();
    void UpdateItemDisplay();
    void UpdateWeponDes();
    void ShopToggleOn(bool isOn);
    void ShowTips(const std::string& str);

    // Where paging goes from `index` in a list of `count` (+1 next, -1 previous): wraps at both
    // ends and never stops at the second starter weapon.
    static int PageFrom(int index, int count, int direction);
    // Whether `coins` pay for `price` (a negative price is not for sale).
    static bool CanAfford(int coins, int price);

    bool BuyShown() const;
    bool StarLit(int i) const;
    std::string PriceText() const;
    std::string DescriptionText() const;
    std::string NameText() const;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void FindParts();
    void WireButtons();
    void ShowPicture(const WeaponItem& item);
    static int Language();

    sf::Ref<sf::Button> _backBtn, _buyBtn, _nextBtn, _upBtn, _videoBtn, _videoBtn2;
    sf::Ref<sf::Image> _gunIcon;
    sf::Ref<sf::Text> _gunName, _gunPrice, _weaponDes, _costCoinAddNumTxt;
    sf::Ref<sf::GameObject> _grenadeNumImg;
    sf::Ref<sf::Toggle> _weaponToggle;
    sf::Ref<sf::GameObject> _weaponShopContent;
    std::array<sf::Ref<sf::Image>, kStarCount> _gunStarList;
    std::array<std::string, kStarCount> starPaths_;
    // A purchase made in this frame: a second tap in the same frame does not spend again.
    std::uint64_t boughtInFrame_ = ~0ull;
};
