#pragma once
// The game's additions to the player's weapon handler (on "Player", beside the framework's
// WeaponHandler): at level start the player receives exactly the owned weapons, the last-used
// one first, the grenades in stock and the weapon on trial. The framework handler calls
// GiveWeapon() through its level-start hook.
#include <string>
#include <vector>

#include "game/session/WeaponItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf::fps {
class PlayerEventHandler;
class WeaponHandler;
}  // namespace sf::fps

class GameWeaponHandler : public sf::Component {
public:
    static constexpr const char* kLastUsedWeaponKey = "LastUsedWeaponDisplayName";
    static constexpr const char* kGrenadeName = "Grenade";
    static constexpr const char* kGrenadeNumLog = "   grenade Num ";
    static constexpr const char* kGrenadeAddedLog = "Is add Success  Grenade  ";
    static constexpr const char* kUpdateStateLog = "UpdateWeaponItemState";

    // Installs GiveWeapon() as the framework handler's level-start step.
    static void InstallLevelStartHook();

    std::vector<WeaponItem> weaponItemList;
    std::string lasUsedWeaponName;

    void GiveWeapon();
    void DealGrenadeState();
    void DealGrenadeState(int grenadeNum);
    void CheckIsHasTryWeapon();
    void UpdateWeaponItemState(const WeaponItem& wi);

    sf::fps::PlayerEventHandler* m_PlayerHandle() const;

private:
    void AddWeaponItem(const WeaponItem& wi, int amount) const;
};
