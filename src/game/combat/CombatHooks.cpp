/*
 * Supplies the functions behind the hooks of the shooter, soldier, melee, grenade, explosion and
 * casing code, and installs them all in InstallCombatHooks. Bullets go through the GameManager,
 * flashes and casings through the pool helpers, which also schedule their return. The GameManager
 * is looked up at each call rather than kept, so the installed hooks hold no pointer to a
 * particular level's manager.
 */
#include "game/combat/CombatHooks.h"

#include <any>

#include "game/combat/EffectsVolume.h"
#include "game/combat/GrenadeThrow.h"
#include "game/combat/MeleeStrike.h"
#include "game/combat/MuzzleFlash.h"
#include "game/combat/PoolReturn.h"
#include "game/combat/ShellDrop.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "game/session/GameManager.h"
#include "game/session/Health.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/fps/Explosion.h"
#include "platform/fps/FpsVolume.h"
#include "platform/fps/Grenade.h"
#include "platform/fps/MeleeAttack.h"
#include "platform/fps/ShellEjector.h"
#include "platform/fps/Shooter.h"
#include "platform/pool/SpawnPool.h"
#include "platform/soldier/SoldierGun.h"

using namespace sf;

namespace {

constexpr const char* kVolumeListenerName = "InstallCombatHooks.FpsVolume";
// The bus needs a target to tell this subscription apart; the hooks have no object of their own.
const char kVolumeListenerTarget = 0;

// Answers null when no GameManager is present, so the caller has to cope with a shot that yields
// no bullet.
GameObject* PlayerProjectile(const fps::ProjectileRequest& shot) {
    GameManager* manager = GameManager::Instance.Get();
    return manager ? manager->CreateShootBullet(shot.templatePath, shot.position, shot.rotation, shot.damage) : nullptr;
}

GameObject* SoldierBullet(const soldier::ShotRequest& shot) {
    GameManager* manager = GameManager::Instance.Get();
    GameObject* bullet =
        manager ? manager->CreateShootBullet(shot.templatePath, shot.origin, shot.rotation, shot.damage) : nullptr;
    // The receiver has to cast the std::any to exactly the type of shot.owner; a cast to another
    // pointer type, even a related one, does not match.
    if (bullet && shot.owner) bullet->SendMessage(fps::kSetSourceMessage, std::any(shot.owner));
    return bullet;
}

// A muzzle to attach to wins over the request: its current position and rotation replace origin
// and rotation, and the flash becomes its child so that it follows the gun. Without one the flash
// stays where the request put it.
GameObject* SoldierMuzzleFlash(const soldier::ShotRequest& flash) {
    Transform* muzzle = flash.attachTo;
    const Vector3 at = muzzle ? muzzle->Position() : flash.origin;
    const Quaternion turn = muzzle ? muzzle->Rotation() : flash.rotation;
    GameObject* shown = combat::SpawnFromPool(flash.templatePath, at, turn);
    if (!shown) return nullptr;
    if (muzzle) shown->transform().SetParent(muzzle, true);
    shown->SendMessage(MuzzleFlash::kShootMessage);
    combat::ReturnToPoolAfter(shown, flash.lifeTime);
    return shown;
}

void EjectCasing(const Vector3& position, const Quaternion& rotation, const std::string& casingTemplate) {
    GameObject* casing = combat::SpawnFromPool(casingTemplate, position, rotation);
    if (!casing) return;
    // The ejection velocity is given in the port's frame and turned into the world by its
    // rotation; with no rotation it is (1.5, 1.5, 0), about 2.1 units per second.
    if (auto* body = casing->GetComponent<Rigidbody>())
        body->SetVelocity(rotation * Vector3(combat::kCasingEjectRight, combat::kCasingEjectUp, 0.0f));
    auto* drop = casing->GetComponent<ShellDrop>();
    const float removal = drop ? drop->removalTime : combat::kDefaultCasingRemoval;
    // The shrink time is added on top so that the pool does not take the casing back while it is
    // still shrinking; without a ShellDrop the wait is 2 seconds plus that time.
    combat::ReturnToPoolAfter(casing, removal + ShellDrop::kShrinkSeconds);
}

void ThrowGrenade(GameObject* grenade) {
    if (auto* fuse = grenade ? grenade->GetComponent<fps::Grenade>() : nullptr) AddFoeceToGrenade(*fuse);
}

// A grenade that went off goes back to the pool it came from, else it is destroyed.
void RemoveGrenade(fps::Grenade& grenade) {
    GameManager* manager = GameManager::Instance.Get();
    pool::SpawnPool* pool = manager ? manager->Pool() : nullptr;
    // Only an object this pool has handed out may be despawned into it; with no manager or no pool
    // the grenade is destroyed.
    if (pool && pool->IsSpawned(grenade.transform()))
        pool->Despawn(grenade.transform());
    else
        Destroy(grenade.gameObject());
}

void ExplosionHitsEnemy(fps::Explosion& explosion, GameObject* root, Collider&, float damage) {
    // Roots without Health are left alone; the forward of the explosion's source goes along as the
    // direction of the blow.
    if (auto* health = root ? root->GetComponent<Health>() : nullptr)
        health->GrenadeDoDamage(damage, explosion.Source()->Forward());
}

EventCallback<> VolumeListener() {
    // The volume is read when the event fires, not when the listener is built, so each change
    // picks up the current switch.
    return EventCallback<>(&kVolumeListenerTarget, kVolumeListenerName, [] { fps::FpsVolume::Set(EffectsVolume()); });
}

}  // namespace

void InstallCombatHooks() {
    fps::Shooter::projectileFactory = PlayerProjectile;
    soldier::SoldierGun::bulletFactory = SoldierBullet;
    soldier::SoldierGun::muzzleFlashFactory = SoldierMuzzleFlash;
    fps::MeleeAttack::onImpact = combat::MeleeStrike;
    fps::ShellEjector::casingFactory = EjectCasing;
    GameManager::throwGrenade = ThrowGrenade;
    fps::Grenade::onRemove = RemoveGrenade;
    fps::Explosion::onDamageRoot = ExplosionHitsEnemy;
    GameUtility::isInLevel = [] { return GameManager::Instance.Get() != nullptr; };

    EventManager& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
    // Target and name are the same on every install, so removing first keeps a repeated install
    // from leaving two listeners.
    bus.RemoveEventListener(EventStringEnum::OnVolumeChanged, VolumeListener());
    bus.AddEventListener(EventStringEnum::OnVolumeChanged, VolumeListener());
    // The event tells only of later changes, so the current volume is applied once here.
    fps::FpsVolume::Set(EffectsVolume());
}
