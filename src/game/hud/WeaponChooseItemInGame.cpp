/*
 * Fills one entry of the in-level weapon list and acts on a tap on it. InitInfo stores the weapon
 * together with the verdict of IsAvailable, and the click handler trusts that stored verdict
 * instead of asking again, so InitInfo has to run again after stock, ownership or the lent weapon
 * changes. A tap goes through GameManager to the player's weapon handler and ends by closing the
 * chooser.
 */
#include "game/hud/WeaponChooseItemInGame.h"

#include "game/foundation/ArchiveData.h"
#include "game/hud/PanelParts.h"
#include "game/hud/WeaponChooseInGame.h"
#include "game/session/GameManager.h"
#include "game/session/GameWeaponHandler.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/WeaponHandler.h"

void WeaponChooseItemInGame::Awake() {
    if (!weaponImage) weaponImage = panel::Part<sf::Image>(transform(), kImageName);
    if (!weaponName) weaponName = panel::Part<sf::Text>(transform(), kNameName);
    if (!equipButton) equipButton = panel::Part<sf::Button>(transform(), kButtonName);
    // An entry without the named child can carry the button on its own object.
    if (!equipButton) equipButton = GetComponent<sf::Button>();
    if (sf::Button* button = equipButton.Get())
        button->onClick.AddListener(this, kClickKey, [this] { OnClickEquipBuy(false); });
}

bool WeaponChooseItemInGame::IsAvailable(const WeaponItem& weapon) {
    const bool available = weapon.isGrenade ? ArchiveData::GetInstance().GetGrenadeNum() > 0 : weapon.owned;
    WeaponManager* manager = WeaponManager::Instance.Get();
    // With no weapon lent the name is empty; the check for that keeps a weapon without a display
    // name from matching it.
    const bool lent = manager && !manager->tryWeaponName.empty() && weapon.DisplayName() == manager->tryWeaponName;
    return available || lent;
}

void WeaponChooseItemInGame::InitInfo(const WeaponItem& weapon) {
    weaponInfo = weapon;
    isAvailable = IsAvailable(weapon);
    const sf::Color color = isAvailable ? sf::Color(1, 1, 1, 1) : unavailableColor;
    if (sf::Image* image = weaponImage.Get()) {
        image->SetSpritePath(weapon.whiteGunSprite);
        image->color = color;
    }
    if (sf::Text* name = weaponName.Get()) {
        name->SetText(weapon.DisplayName());
        name->color = color;
    }
}

void WeaponChooseItemInGame::OnClickEquipBuy(bool isBought) {
    if (!isAvailable) return;
    GameManager* level = GameManager::Instance.Get();
    sf::fps::WeaponHandler* handler = level ? level->WeaponHandle() : nullptr;
    // A missing level, handler or hub skips only the switch; the steps below still run and the
    // list still closes.
    if (sf::fps::PlayerEventHandler* hub = handler ? handler->hub() : nullptr)
        hub->SetWeaponByName.Try(weaponInfo.DisplayName());
    // Only owned guns are remembered, so a lent weapon or a grenade leaves the stored name as it
    // was.
    if (weaponInfo.owned && weaponInfo.isGun)
        sf::Prefs::SetString(GameWeaponHandler::kLastUsedWeaponKey, weaponInfo.DisplayName());
    // Has to follow the switch, because TopUpAmmunition does nothing unless the weapon in hand is
    // this one.
    if (isBought) TopUpAmmunition();
    if (WeaponChooseInGame* chooser = WeaponChooseInGame::instance.Get()) chooser->HideChoosePlane();
}

// The missing ammunition: bulletNum less what the weapon holds loaded and in spare clips.
void WeaponChooseItemInGame::TopUpAmmunition() const {
    GameManager* level = GameManager::Instance.Get();
    sf::fps::WeaponHandler* handler = level ? level->WeaponHandle() : nullptr;
    if (!handler || handler->CurrentName() != weaponInfo.DisplayName()) return;
    // With bulletNum 120, 30 loaded and 60 spare, 30 are added; with 150 held the result is -30
    // and nothing is taken away.
    const int missing = weaponInfo.bulletNum - handler->CurrentLoaded() - handler->CurrentSpare();
    if (missing >= 1) level->AddWeaponUnits(weaponInfo, missing);
}
