/*
 * Fills the player's inventory when a level starts, from the weapon list, the archive and the
 * saved name of the last-used weapon. GiveWeapon copies the manager's list first, because the
 * grenade and trial steps read that copy. Items then go to the player's event hub in order: the
 * last-used weapon, the rest of the list with grenades at their own index, and the trial weapon at
 * the end.
 */
#include "game/session/GameWeaponHandler.h"

#include "game/foundation/ArchiveData.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/store/Prefs.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/WeaponHandler.h"

void GameWeaponHandler::InstallLevelStartHook() {
    sf::fps::WeaponHandler::onLevelStart = [](sf::fps::WeaponHandler& handler) {
        // The hook is shared by all framework handlers, so it looks for the additions on the
        // handler's own object; one without them gets nothing here.
        if (auto* additions = handler.GetComponent<GameWeaponHandler>()) additions->GiveWeapon();
    };
}

sf::fps::PlayerEventHandler* GameWeaponHandler::m_PlayerHandle() const {
    return gameObject() ? &sf::fps::PlayerEventHandler::Of(*gameObject()) : nullptr;
}

void GameWeaponHandler::AddWeaponItem(const WeaponItem& wi, int amount) const {
    if (auto* hub = m_PlayerHandle()) hub->AddItem.Try(wi.DisplayName(), amount);
}

void GameWeaponHandler::GiveWeapon() {
    ArchiveData& archive = ArchiveData::GetInstance();
    lasUsedWeaponName = sf::Prefs::GetString(kLastUsedWeaponKey, "");
    // With no manager the list is empty and the loops below do nothing, though the trial name is
    // still read and reset.
    weaponItemList = WeaponManager::Instance ? WeaponManager::Instance->weapons : std::vector<WeaponItem>{};

    // The last-used weapon first, so it is the one taken out.
    if (!lasUsedWeaponName.empty() && (lasUsedWeaponName != kGrenadeName || archive.GetGrenadeNum() >= 1))
        for (const WeaponItem& wi : weaponItemList)
            if (wi.DisplayName() == lasUsedWeaponName) AddWeaponItem(wi, wi.owned ? 1 : 0);

    for (size_t i = 0; i < weaponItemList.size(); ++i) {
        const WeaponItem& wi = weaponItemList[i];
        if (wi.type.empty()) {
            sf::log::Error("GameWeaponHandler: weapon list entry " + std::to_string(i) + " has no item");
            continue;
        }
        // Grenades are recognised by list position and depend on the stock, not on the owned flag.
        if (static_cast<int>(i) == WeaponManager::kGrenadeIndex) DealGrenadeState();
        else if (wi.DisplayName() != lasUsedWeaponName) AddWeaponItem(wi, wi.owned ? 1 : 0);
    }
    CheckIsHasTryWeapon();
}

void GameWeaponHandler::DealGrenadeState() { DealGrenadeState(ArchiveData::GetInstance().GetGrenadeNum()); }

void GameWeaponHandler::DealGrenadeState(int grenadeNum) {
    if (static_cast<int>(weaponItemList.size()) <= WeaponManager::kGrenadeIndex) return;
    const WeaponItem& grenade = weaponItemList[WeaponManager::kGrenadeIndex];
    sf::log::Info(grenade.bulletType + kGrenadeNumLog + std::to_string(grenadeNum));
    if (grenadeNum >= 1) {
        auto* inventory = GetComponent<sf::fps::Inventory>();
        // A stock of 3 adds 3 units and then one grenade item; a stock of 0 adds no units and
        // passes amount 0.
        const bool added = inventory && inventory->AddUnits(grenade.bulletType, grenadeNum);
        sf::log::Info(std::string(kGrenadeAddedLog) + (added ? "True" : "False"));
    }
    AddWeaponItem(grenade, grenadeNum > 0 ? 1 : 0);
}

// A trial lasts one level: the name is read once and reset.
void GameWeaponHandler::CheckIsHasTryWeapon() {
    ArchiveData& archive = ArchiveData::GetInstance();
    const std::string tryName = archive.GetPlayerTryWeaponName();
    if (WeaponManager::Instance) WeaponManager::Instance->SetTryWeaponName(tryName);
    for (const WeaponItem& wi : weaponItemList)
        if (wi.DisplayName() == tryName) AddWeaponItem(wi, 1);
    // Reset only after the name has been used above, so the next level start finds no trial.
    archive.SetPlayerTryWeaponName(ArchiveData::kNoTryWeapon);
}

void GameWeaponHandler::UpdateWeaponItemState(const WeaponItem& wi) {
    sf::log::Info(std::string(kUpdateStateLog) + " " + std::to_string(wi.id));
    AddWeaponItem(wi, 1);
}
