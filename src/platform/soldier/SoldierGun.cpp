/*
 * Each frame the gun measures how fast its owner moves, turns its aim a limited step, and then
 * fires if every condition holds. The aim is kept in aim_, which both the firing check and the
 * shot read, so turning has to come before firing. nextShotTime_ and roundsLeftInBurst_ pace the
 * shots within and between bursts. A shot is described once as a ShotRequest, then goes either to
 * the game's bullet factory or to a ray cast here.
 */
#include "platform/soldier/SoldierGun.h"

#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/soldier/Sight.h"

namespace sf::soldier {

namespace {

// A direction inside a cone of `degrees` around `dir`, denser toward the middle.
Vector3 Scatter(const Vector3& dir, float degrees) {
    // A cross product with Up shrinks to nothing when dir is nearly vertical, so Right takes over
    // from there.
    const Vector3 side = SafeNormalize(glm::cross(dir, std::abs(dir.y) < 0.99f ? vec::Up : vec::Right), vec::Right);
    const Vector3 up = glm::cross(side, dir);
    // `degrees` is the largest deviation from dir, not the full width of the cone. The square root
    // pushes draws outward: a draw of 0.25 already gives half the angle.
    const float angle = glm::radians(degrees) * std::sqrt(Random::Value());
    const float around = Random::Value() * glm::two_pi<float>();
    const Vector3 off = side * std::cos(around) + up * std::sin(around);
    return glm::normalize(dir * std::cos(angle) + off * std::sin(angle));
}

}  // namespace

void SoldierGun::Load(const Fields& f) {
    f.Get("burstSize", burstSize);
    f.Get("burstSizeVariation", burstSizeVariation);
    f.Get("timeBetweenShots", timeBetweenShots);
    f.Get("timeBetweenBursts", timeBetweenBursts);
    f.Get("maxTurnRate", maxTurnRate);
    f.Get("fireAngle", fireAngle);
    f.Get("baseError", baseError);
    f.Get("errorPerMetre", errorPerMetre);
    f.Get("movingPenalty", movingPenalty);
    f.Get("movingSpeed", movingSpeed);
    f.Get("range", range);
    f.Get("bulletDamage", bulletDamage);
    f.Get("bulletTemplate", bulletTemplate);
    f.Get("muzzleFlashTemplate", muzzleFlashTemplate);
    f.Get("flashTime", flashTime);
    f.Get("muzzleName", muzzleName);
    f.Get("pickUpWeaponName", pickUpWeaponName);
    f.Get("fireSound", fireSound);
    f.Get("hitMask", hitMask);
    f.Get("sightMask", sightMask);
}

void SoldierGun::Start() {
    muzzle_ = transform()->Find(muzzleName);
    if (!fireSound.empty()) {
        fireClip_ = Resources::Load<AudioClip>(fireSound);
        AudioSource* source = GetComponent<AudioSource>();
        if (!source) {
            source = gameObject()->AddComponent<AudioSource>();
            source->playOnAwake = false;
        }
        source_ = source;
        // SetVolume may have run before there was a source; the volume it stored takes effect
        // here.
        source->volume = volume_;
    }
    // The counter must be filled before the first shot, or that shot would end its burst at once.
    StartBurst();
}

void SoldierGun::SetVolume(float volume) {
    volume_ = volume;
    if (AudioSource* source = source_.Get()) source->volume = volume;
}

Transform* SoldierGun::Muzzle() const {
    Transform* m = muzzle_.Get();
    return m ? m : transform();
}

GameObject* SoldierGun::Owner() const { return transform()->Root()->gameObject(); }

float SoldierGun::AimError(float distance) const {
    return baseError + errorPerMetre * distance + (IsMoving() ? movingPenalty : 0.0f);
}

void SoldierGun::Update() {
    const float dt = Time::deltaTime();
    TrackOwnMovement(dt);
    Aim(dt);
    if (ReadyToFire()) Fire();
}

void SoldierGun::TrackOwnMovement(float dt) {
    const Vector3 at = Owner()->transform().Position();
    // The first frame has no earlier position to compare with, and a zero dt would divide by zero;
    // both leave moveSpeed_ as it was.
    if (hasLastPosition_ && dt > 0) {
        const float speed = glm::length(Vector3(at.x - lastPosition_.x, 0, at.z - lastPosition_.z)) / dt;
        moveSpeed_ = Lerp(moveSpeed_, speed, Clamp01(dt * 10.0f));  // smoothed over a few frames
    }
    lastPosition_ = at;
    hasLastPosition_ = true;
}

void SoldierGun::Aim(float dt) {
    // Starts from the gun's actual pose, so the first turn doesn't begin at the identity rotation.
    if (!aimInitialised_) {
        aim_ = transform()->Rotation();
        aimInitialised_ = true;
    }
    // Without a target the gun swings back to the way its owner faces.
    Quaternion wanted = Owner()->transform().Rotation();
    if (GameObject* target = target_.Get()) {
        const Vector3 to = AimPointOf(*target) - Muzzle()->Position();
        if (glm::dot(to, to) > 1e-6f) wanted = LookRotation(to);
    }
    // Turns on from last frame's aim_, not from the transform's present rotation. At 240 degrees
    // per second, a 0.02 second frame allows 4.8 degrees.
    aim_ = RotateTowards(aim_, wanted, maxTurnRate * dt);
    transform()->SetRotation(aim_);
}

bool SoldierGun::ReadyToFire() const {
    GameObject* target = target_.Get();
    if (!triggerHeld_ || !target || Time::time() < nextShotTime_) return false;
    const Vector3 from = Muzzle()->Position();
    const Vector3 chest = AimPointOf(*target);
    if (Distance(from, chest) > range) return false;
    if (Angle(aim_ * vec::Forward, chest - from) > fireAngle) return false;
    // The line test runs last, only once the trigger, timing, range and angle have passed.
    return ClearLine(from, chest, Owner(), target, sightMask);
}

void SoldierGun::StartBurst() {
    roundsLeftInBurst_ = burstSize + (burstSizeVariation > 0 ? Random::Range(0, burstSizeVariation + 1) : 0);
}

// Relies on ReadyToFire having just found a live target, since the target is dereferenced
// unchecked.
void SoldierGun::Fire() {
    Transform* muzzle = Muzzle();
    GameObject* target = target_.Get();
    ShotRequest shot;
    shot.origin = muzzle->Position();
    const float distance = Distance(shot.origin, AimPointOf(*target));
    // The error is added around where the gun points, which may itself be up to fireAngle off the
    // target.
    shot.direction = Scatter(aim_ * vec::Forward, AimError(distance));
    shot.rotation = LookRotation(shot.direction);
    shot.damage = static_cast<float>(bulletDamage);
    shot.owner = Owner();
    shot.templatePath = bulletTemplate;
    if (bulletFactory) bulletFactory(shot);
    else Hitscan(shot);

    if (muzzleFlashFactory && !muzzleFlashTemplate.empty()) {
        // The flash copies the shot but follows the unscattered aim and is attached to the muzzle.
        ShotRequest flash = shot;
        flash.direction = aim_ * vec::Forward;
        flash.rotation = aim_;
        flash.templatePath = muzzleFlashTemplate;
        flash.attachTo = muzzle;
        flash.lifeTime = flashTime;
        muzzleFlashFactory(flash);
    }
    if (AudioSource* source = source_.Get(); source && fireClip_) source->PlayOneShot(fireClip_);
    ++shotsFired_;

    // With three rounds, the first two are each followed by timeBetweenShots; the third brings the
    // long pause and draws a new burst size.
    if (--roundsLeftInBurst_ > 0) {
        nextShotTime_ = Time::time() + timeBetweenShots;
    } else {
        nextShotTime_ = Time::time() + timeBetweenBursts * Random::Range(0.75f, 1.25f);
        StartBurst();
    }
}

void SoldierGun::Hitscan(const ShotRequest& shot) {
    const Transform* ownRoot = &shot.owner->transform();
    for (const RaycastHit& hit : Physics::RaycastAll(shot.origin, shot.direction, range, hitMask,
                                                     QueryTriggerInteraction::Ignore)) {
        GameObject* object = hit.collider->gameObject();
        // The ray can start inside the soldier's own colliders, so hits under the same root are
        // passed over. The first other hit ends the shot, even with no damageHook set.
        if (object->transform().Root() == ownRoot) continue;
        if (damageHook) damageHook(object, shot.damage, hit);
        return;
    }
}

}  // namespace sf::soldier
