#include "game/session/LevelComponents.h"

#include "game/menus/LoadingOnces.h"
#include "game/session/GameController.h"
#include "game/session/GameManager.h"
#include "game/session/GameWeaponHandler.h"
#include "game/session/PickUpWeaponItem.h"
#include "game/session/TryGive.h"
#include "game/session/WeaponManager.h"
#include "game/session/WeaponSwitcher.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterLevelComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    registry.Register<GameController>("GameController");
    registry.Register<GameManager>("GameManager");
    registry.Register<WeaponManager>("WeaponManager");
    registry.Register<GameWeaponHandler>("GameWeaponHandler");
    registry.Register<PickUpWeaponItem>("PickUpWeaponItem");
    registry.Register<TryGive>("TryGive");
    registry.Register<WeaponSwitcher>("WeaponSwitcher");
    registry.Register<LoadingOnces>("LoadingOnces");
    GameWeaponHandler::InstallLevelStartHook();
}
