#pragma once
// One weapon of the game, as the weapon list in the content describes it. The weapon is named
// everywhere by its item's display name (`type`): trial name, last-used name, description key,
// pick-up name.
#include <string>

namespace sf {
class Fields;
}

struct WeaponItem {
    int id = 0;
    bool owned = false;
    bool isCanTryWeapon = false;
    int price = 100;
    bool isGun = true;
    bool isGrenade = false;
    int grenadeBeSoldNum_Money = 10;
    int bulletNum = 0;
    int stability = 1;
    int power = 1;
    std::string whiteGunSprite;  // picture path of the silhouette
    std::string icon;            // picture path of the item's icon
    std::string type;            // the framework item's display name; empty when the record has none
    std::string bulletType;      // the ammunition unit
    std::string objectName;      // the record's own name in the list

    const std::string& DisplayName() const { return type; }

    static WeaponItem FromFields(const sf::Fields& f);
};
