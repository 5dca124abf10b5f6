/*
 * Decides when a shot may go off and carries it out. The Attack start hook tries a shot as the
 * press begins, and Update tries again while Attack stays active. Both go through TryFire, which
 * makes the checks and takes the round; Fire and FireFrom then launch a projectile or cast a ray
 * and add sound, flash, recoil and casing. The hub's Attack start count, compared with
 * firedForPress_, tells one press from the next.
 */
#include "platform/fps/Shooter.h"

#include <any>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/fps/DamageHandler.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/Layers.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/ShellEjector.h"
#include "platform/fps/Weapon.h"
#include "platform/pool/SpawnPool.h"

namespace sf::fps {

Shooter::Shooter() : hitscanMask(kPlayerShotMask) {}

void Shooter::Load(const Fields& f) {
    std::string type;
    f.Get("firingType", type);
    if (type == "Automatic" || type == "Auto") firingType = FiringType::Automatic;
    if (type == "Semi") firingType = FiringType::Semi;
    f.Get("fireRate", fireRate);
    f.Get("projectileTemplate", projectileTemplate);
    f.Get("projectileCount", projectileCount);
    f.Get("projectileScale", projectileScale);
    f.Get("projectileSpread", projectileSpread);
    f.Get("creditRootObject", creditRootObject);
    f.Get("firePositionName", firePositionName);
    f.Get("fireSound", fireSound);
    f.Get("muzzleFlashTemplate", muzzleFlashTemplate);
    f.Get("muzzleFlashTime", muzzleFlashTime);
    f.Get("recoilPitch", recoilPitch);
    f.Get("recoilYaw", recoilYaw);
    f.Get("viewKick", viewKick);
    f.Get("hitscanRange", hitscanRange);
    f.Get("hitscanMask", hitscanMask);
}

void Shooter::Awake() { fireClip_ = LoadClip(fireSound); }

void Shooter::OnEnable() {
    FpsSoundComponent::OnEnable();
    weapon_ = GetComponent<Weapon>();
    hub_ = gameObject()->GetComponentInParent<PlayerEventHandler>();
    // A press that began before the weapon came out does not fire a semi-automatic one.
    if (!hub_) return;
    firedForPress_ = hub_->Attack.StartCount();
    // The first shot of a press goes off in the frame of the press, so even a tap fires.
    attackStart_ = hub_->Attack.onStart.Add([this] {
        if (weapon_ && weapon_->IsReady() && !weapon_->melee()) TryFire();
    });
}

void Shooter::OnDisable() {
    FpsSoundComponent::OnDisable();
    // The hook captures this, so it must not outlive the enabled component.
    if (hub_) hub_->Attack.onStart.Remove(attackStart_);
}

void Shooter::Update() {
    // Runs before the early return so the kick settles after the trigger is let go. Exponential
    // decay depends on elapsed time and not on frame count: at a recovery of 12, about 30% is left
    // after 0.1 s, in one frame or in six.
    kick_ *= std::exp(-viewKickRecovery * Time::deltaTime());
    if (!hub_ || !hub_->Attack.Active() || !weapon_ || weapon_->melee()) return;
    // A semi-automatic press that was turned down, for example by the fire rate, stays unspent and
    // is tried again each frame while held, until its one shot goes off.
    if (firingType == FiringType::Automatic) {
        TryFire();
    } else if (firedForPress_ != hub_->Attack.StartCount() && TryFire()) {
        firedForPress_ = hub_->Attack.StartCount();
    }
}

bool Shooter::TryFire() {
    if (!IsActiveAndEnabled() || (weapon_ && !weapon_->IsReady())) return false;
    if (hub_ && (hub_->Dead.Get() || hub_->Reload.Active())) return false;
    // At 5 shots per second the gap is 0.2 s; a rate of zero or less sets no limit. lastShot_
    // starts far in the past, so the first shot is not held back.
    if (fireRate > 0.0f && Time::time() - lastShot_ < 1.0f / fireRate) return false;
    // Comes after the other checks because TakeRound changes the clip: a shot refused above must
    // not cost a round. A weapon without a reloader fires uncounted.
    if (Reloader* reloader = weapon_ ? weapon_->reloader() : nullptr) {
        if (!reloader->TakeRound()) return false;
    }
    // Shots that do not come from Update spend the press too; otherwise Update would let a
    // semi-automatic weapon fire again for the same press once the rate allows.
    if (hub_ && hub_->Attack.Active()) firedForPress_ = hub_->Attack.StartCount();
    Fire();
    return true;
}

Transform* Shooter::FirePosition() const {
    Transform* point = firePositionName.empty() ? nullptr : transform()->Find(firePositionName);
    return point ? point : transform();
}

GameObject* Shooter::CreditedObject() const {
    return creditRootObject ? transform()->Root()->gameObject() : gameObject();
}

void Shooter::Fire() {
    Transform* point = FirePosition();
    FireFrom(point->Position(), point->Rotation());
}

void Shooter::FireFrom(const Vector3& position, const Quaternion& rotation) {
    // Set here and not in TryFire, so a direct Fire or FireFrom also delays the next TryFire by
    // the fire rate.
    lastShot_ = Time::time();
    const float damage = static_cast<float>(projectileCount);
    if (projectileFactory) {
        GameObject* projectile = projectileFactory({projectileTemplate, position, rotation, damage, this});
        // When the factory returns null, no ray is cast in its place, yet the sound, flash, recoil
        // and casing below still follow.
        if (projectile) {
            log::Info("Shooter " + gameObject()->Name() + " fired " + projectile->Name() + " damage " +
                      std::to_string(projectileCount));
            // The argument must hold exactly a GameObject*, because std::any_cast in
            // DecodeSourceMessage matches exact types.
            projectile->SendMessage(kSetSourceMessage, std::any(CreditedObject()));
            Transform& t = projectile->transform();
            t.SetLocalScale(vec::One * projectileScale);
            // The projectile already decided its hit when it was launched; the spread turns
            // only what the player sees flying.
            t.SetRotation(Spread(t.Rotation()));
        }
    } else {
        // Here the spread turns the ray itself, so unlike in the branch above it can change what
        // is hit.
        Hitscan(position, Spread(rotation));
    }
    PlayOnce(fireClip_);
    ShowMuzzleFlash();
    kick_ += viewKick;
    // Pitch is added in full, while yaw gets a random share between -recoilYaw and +recoilYaw.
    if (auto* body = gameObject()->GetComponentInParent<FirstPersonController>())
        body->AddRecoil(recoilPitch, recoilYaw * Random::Range(-1.0f, 1.0f));
    if (auto* ejector = GetComponent<ShellEjector>()) ejector->Eject();
}

Quaternion Shooter::Spread(const Quaternion& rotation) const {
    if (projectileSpread <= 0.0f) return rotation;
    // With a spread of 2, a circle point of (0.5, -0.5) gives a yaw of 1 and a pitch of -1.
    // Multiplying on the right applies the turn in the shot's own frame, so the scatter follows
    // the aim.
    const Vector2 offset = Random::InsideUnitCircle() * projectileSpread;
    return rotation * Euler(offset.y, offset.x, 0);
}

void Shooter::Hitscan(const Vector3& position, const Quaternion& rotation) {
    RaycastHit hit;
    if (!Physics::Raycast(position, rotation * vec::Forward, hit, hitscanRange, hitscanMask,
                          QueryTriggerInteraction::Ignore))
        return;
    // Searches upwards because the collider hit may sit on a child of the object that takes the
    // damage; a hit with no handler above it does nothing.
    if (auto* target = hit.collider->gameObject()->GetComponentInParent<DamageHandler>())
        target->Damage({static_cast<float>(projectileCount), &CreditedObject()->transform(), DamageType::Bullet});
}

void Shooter::ShowMuzzleFlash() {
    if (muzzleFlashTemplate.empty()) return;
    Transform* point = FirePosition();
    // While a pool exists it is the sole source: if it cannot spawn the template, no flash is
    // shown and the prefab is not tried.
    if (auto* pool = pool::SpawnPool::Find()) {
        if (Transform* flash = pool->Spawn(muzzleFlashTemplate, point->Position(), point->Rotation(), point))
            pool->Despawn(flash, muzzleFlashTime);
        return;
    }
    if (auto prefab = Resources::Load<Prefab>(muzzleFlashTemplate))
        Destroy(Instantiate(*prefab, point->Position(), point->Rotation(), point), muzzleFlashTime);
}

}  // namespace sf::fps
