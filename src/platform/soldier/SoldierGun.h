#pragma once
// A soldier's rifle: turns toward the target's chest at a limited rate and fires bursts while the
// soldier holds the trigger, never without a clear line to the target. Its aim error grows with
// distance and while the soldier moves, so enemies miss more at range and on the run.
//
// Every bullet and muzzle flash is made by the game's factories. Without a bullet factory the gun
// casts one ray per shot and hands the hit to damageHook.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRoster.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/ragdoll/RigSettings.h"
#include "platform/soldier/ShotRequest.h"

namespace sf {
class AudioClip;
class AudioSource;
}  // namespace sf

namespace sf::soldier {

class SoldierGun : public Component {
public:
    static inline std::function<GameObject*(const ShotRequest&)> bulletFactory;
    static inline std::function<GameObject*(const ShotRequest&)> muzzleFlashFactory;
    // The object whose collider was hit, the shot's damage and the hit.
    static inline std::function<void(GameObject* target, float damage, const RaycastHit& hit)> damageHook;

    int burstSize = 3;
    int burstSizeVariation = 2;       // up to this many extra rounds in a burst
    float timeBetweenShots = 0.12f;
    float timeBetweenBursts = 1.2f;   // varied by a quarter either way
    float maxTurnRate = 240.0f;       // degrees per second
    float fireAngle = 8.0f;           // fires only while aimed within this of the target
    float baseError = 1.5f;           // aim error cone, degrees: base + perMetre x distance
    float errorPerMetre = 0.12f;
    float movingPenalty = 4.0f;       // extra degrees while the soldier moves
    float movingSpeed = 0.5f;         // metres per second from which it counts as moving
    float range = 80.0f;
    int bulletDamage = 5;
    std::string bulletTemplate;
    std::string muzzleFlashTemplate;
    float flashTime = 0.05f;
    std::string muzzleName = "Muzzle";  // child marking the bullet spawn and flash point
    std::string pickUpWeaponName;       // the weapon this enemy drops
    std::string fireSound;
    int hitMask = kDefaultRaycastLayers;
    int sightMask = kDefaultRaycastLayers & ~LayerMask::Bit(ragdoll::kDefaultBoneLayer);

    // The body to shoot at, and whether the soldier wants to shoot now.
    void SetTarget(GameObject* target) { target_ = target; }
    GameObject* Target() const { return target_.Get(); }
    void SetTriggerHeld(bool held) { triggerHeld_ = held; }
    bool TriggerHeld() const { return triggerHeld_; }
    void SetVolume(float volume);

    // The current aim error in degrees at that distance.
    float AimError(float distance) const;
    bool IsMoving() const { return moveSpeed_ >= movingSpeed; }
    int ShotsFired() const { return shotsFired_; }
    Transform* Muzzle() const;

protected:
    void Load(const Fields& f) override;
    void Start() override;
    void Update() override;

private:
    void TrackOwnMovement(float dt);
    void Aim(float dt);
    bool ReadyToFire() const;
    void Fire();
    void Hitscan(const ShotRequest& shot);
    void StartBurst();
    GameObject* Owner() const;

    Ref<GameObject> target_;
    Ref<Transform> muzzle_;
    Ref<AudioSource> source_;
    std::shared_ptr<AudioClip> fireClip_;
    bool triggerHeld_ = false;
    float volume_ = 1.0f;
    Quaternion aim_{1, 0, 0, 0};
    bool aimInitialised_ = false;
    Vector3 lastPosition_{0, 0, 0};
    bool hasLastPosition_ = false;
    float moveSpeed_ = 0.0f;
    float nextShotTime_ = 0.0f;
    int roundsLeftInBurst_ = 0;
    int shotsFired_ = 0;
    ComponentRoster<SoldierGun>::Entry rosterEntry_{this};  // the bot listens to every gun each frame
};

}  // namespace sf::soldier
