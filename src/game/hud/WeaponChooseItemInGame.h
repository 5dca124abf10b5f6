#pragma once
// One entry of the in-level weapon choice: the weapon's silhouette and name, white when the
// player can take it up now and grey otherwise; a tap on it switches to the weapon.
#include "game/session/WeaponItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class Image;
class Text;
}  // namespace sf

class WeaponChooseItemInGame : public sf::Component {
public:
    static constexpr const char* kImageName = "Image_Weapon";
    static constexpr const char* kNameName = "Text_WeaponName";
    static constexpr const char* kButtonName = "Button_Buy";
    static constexpr const char* kClickKey = "WeaponChooseItemInGame";

    sf::Ref<sf::Image> weaponImage;
    sf::Ref<sf::Text> weaponName;
    sf::Ref<sf::Button> equipButton;
    sf::Color unavailableColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool isAvailable = false;
    WeaponItem weaponInfo;

    void InitInfo(const WeaponItem& weapon);
    // A tap (isBought false) takes the weapon up; isBought true also tops its ammunition up to
    // bulletNum. An unavailable entry does nothing.
    void OnClickEquipBuy(bool isBought);

    // Whether the player can take this weapon up now: grenades while any are in stock, other
    // weapons when owned or lent for this level.
    static bool IsAvailable(const WeaponItem& weapon);

protected:
    void Awake() override;

private:
    void TopUpAmmunition() const;
};
