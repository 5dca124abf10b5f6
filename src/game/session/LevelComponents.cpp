/*
 * Fills the shared component registry with the level's session and combat classes, each under a
 * string key, and then installs two hooks. Registration pairs a name with a type and builds
 * nothing that this code goes on to use. The hooks come last: one is put in place by
 * GameWeaponHandler, the other is a predicate that lets GameUtility ask whether a level is
 * running.
 */
#include "game/session/LevelComponents.h"

#include "game/combat/AutoDestroyByRemove.h"
#include "game/combat/Bullet.h"
#include "game/combat/Bullet_M79.h"
#include "game/combat/FireWater.h"
#include "game/combat/MuzzleFlash.h"
#include "game/combat/PickUpSpin.h"
#include "game/combat/RPGBulletDeal.h"
#include "game/combat/ShellDrop.h"
#include "game/combat/ShotGunHitParticle.h"
#include "game/combat/SoundOnHit.h"
#include "game/combat/TracerLine.h"
#include "game/combat/ViewModelMotion.h"
#include "game/foundation/GameUtility.h"
#include "game/menus/LoadingOnces.h"
#include "game/session/GameController.h"
#include "game/session/GameManager.h"
#include "game/session/GameWeaponHandler.h"
#include "game/session/Health.h"
#include "game/session/PickUpWeaponItem.h"
#include "game/session/TryGive.h"
#include "game/session/WeaponManager.h"
#include "game/session/WeaponSwitcher.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterLevelComponents() {
    // Held by reference: the entries must land in the one shared instance, not in a local copy.
    auto& registry = sf::ComponentRegistry::Instance();
    // The string is the key and is independent of the C++ identifier, so renaming a class does not
    // rename its key. Content that uses the old key would stop matching if the string changed.
    registry.Register<GameController>("GameController");
    registry.Register<GameManager>("GameManager");
    registry.Register<WeaponManager>("WeaponManager");
    registry.Register<GameWeaponHandler>("GameWeaponHandler");
    registry.Register<PickUpWeaponItem>("PickUpWeaponItem");
    registry.Register<TryGive>("TryGive");
    registry.Register<WeaponSwitcher>("WeaponSwitcher");
    registry.Register<LoadingOnces>("LoadingOnces");
    // Enemy health and the combat effects.
    registry.Register<Health>("Health");
    registry.Register<Bullet>("Bullet");
    registry.Register<Bullet_M79>("Bullet_M79");
    registry.Register<ShotGunHitParticle>("ShotGunHitParticle");
    registry.Register<ShellDrop>("ShellDrop");
    registry.Register<SoundOnHit>("SoundOnHit");
    registry.Register<RPGBulletDeal>("RPGBulletDeal");
    registry.Register<AutoDestroyByRemove>("AutoDestroyByRemove");
    registry.Register<FireWater>("FireWater");
    registry.Register<TracerLine>("TracerLine");
    registry.Register<MuzzleFlash>("MuzzleFlash");
    registry.Register<PickUpSpin>("PickUpSpin");
    registry.Register<ViewModelMotion>("ViewModelMotion");
    // The isInLevel predicate set after this call reads GameManager::Instance each time it is
    // asked, not once here. Its answer therefore follows the manager as it comes and goes between
    // levels.
    GameWeaponHandler::InstallLevelStartHook();
    // Delayed calls made "in game" are dropped once the level's manager is gone.
    GameUtility::isInLevel = [] { return static_cast<bool>(GameManager::Instance); };
}
