/*
 * Poses a held weapon model afresh each frame by adding offsets and turns to the rest pose
 * captured in Awake. LateUpdate gathers a weight from each source (recoil, reload, weapon switch,
 * melee swing, walking), writes one position and one rotation, then lets UpdateFlash show or hide
 * the muzzle flash. Because each pose starts from rest, nothing piles up from frame to frame.
 * SwingWeight and Bob advance their own state, so each should run once a frame.
 */
#include "game/combat/ViewModelMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/MeleeAttack.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/Shooter.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponHandler.h"

namespace {

constexpr float kTwoPi = 6.2831853f;

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Moves by at most step and stops at the target, so a blend cannot overshoot: 0.9 towards 1 with
// step 0.25 gives 1.
float Approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

void ViewModelMotion::Load(const sf::Fields& f) {
    f.Get("kickPitch", kickPitch);
    f.Get("reloadDip", reloadDip);
    f.Get("reloadTilt", reloadTilt);
    f.Get("reloadBlendRate", reloadBlendRate);
    f.Get("switchDrop", switchDrop);
    f.Get("swingReach", swingReach);
    f.Get("swingTime", swingTime);
    f.Get("bobAmount", bobAmount);
    f.Get("bobStride", bobStride);
    f.Get("bobFullSpeed", bobFullSpeed);
    f.Get("flashName", flashName);
    f.Get("flashTime", flashTime);
}

void ViewModelMotion::Awake() {
    restPosition_ = transform()->LocalPosition();
    restRotation_ = transform()->LocalRotation();
    sf::GameObject* self = gameObject();
    shooter_ = self->GetComponentInParent<sf::fps::Shooter>();
    reloader_ = self->GetComponentInParent<sf::fps::Reloader>();
    melee_ = self->GetComponentInParent<sf::fps::MeleeAttack>();
    weapon_ = self->GetComponentInParent<sf::fps::Weapon>();
    handler_ = self->GetComponentInParent<sf::fps::WeaponHandler>();
    body_ = self->GetComponentInParent<sf::fps::FirstPersonController>();
    if (sf::Transform* flash = transform()->Find(flashName)) {
        flash_ = flash->gameObject();
        flash->gameObject()->SetActive(false);
    }
}

void ViewModelMotion::OnEnable() {
    // A weapon taken out starts from rest: no reload tilt or flash left over from last time.
    reload_ = 0.0f;
    if (sf::GameObject* flash = flash_.Get()) flash->SetActive(false);
    // A shot made before enabling counts as seen, so only a later one gives the flash a new turn.
    if (sf::fps::Shooter* shooter = shooter_.Get()) lastShot_ = shooter->LastShotTime();
}

// How far the weapon has come out: the handler's switch progress while this is its weapon.
float ViewModelMotion::SwitchProgress() const {
    const sf::fps::Weapon* weapon = weapon_.Get();
    const sf::fps::WeaponHandler* handler = handler_.Get();
    // 1 means fully out, so a weapon without a handler, or one that is not current, gets no drop.
    if (!weapon || !handler || handler->Current() != weapon) return 1.0f;
    return handler->SwitchProgress();
}

// 0..1..0 over a melee swing, started when the swing starts.
float ViewModelMotion::SwingWeight() {
    const sf::fps::MeleeAttack* melee = melee_.Get();
    const bool swinging = melee && melee->IsSwinging();
    // Only the change to swinging starts the clock; the thrust then runs for swingTime, whatever
    // the length of the swing itself. At 0.3 s it peaks after 0.15 s, where the sine is 1.
    if (swinging && !wasSwinging_) swingStart_ = sf::Time::time();
    wasSwinging_ = swinging;
    const float t = (sf::Time::time() - swingStart_) / std::max(swingTime, 0.01f);
    return t >= 0.0f && t <= 1.0f ? std::sin(t * 3.1415927f) : 0.0f;
}

// A figure-of-eight of the hands that grows with the player's walking speed on the ground.
sf::Vector3 ViewModelMotion::Bob(float dt) {
    const sf::fps::FirstPersonController* body = body_.Get();
    float speed = 0.0f;
    if (body && body->IsGrounded()) {
        const sf::Vector3 v = body->Velocity();
        speed = std::sqrt(v.x * v.x + v.z * v.z);
    }
    // The weight eases at 4 per second, so stopping fades the bob out instead of snapping: from
    // full to still takes a quarter of a second.
    bobWeight_ = Approach(bobWeight_, std::min(speed / std::max(bobFullSpeed, 0.1f), 1.0f), 4.0f * dt);
    bobPhase_ = std::fmod(bobPhase_ + speed * dt / std::max(bobStride, 0.1f), 1.0f);
    const float a = bobPhase_ * kTwoPi;
    // The sine sways once a cycle while the absolute cosine dips twice, which draws the eight:
    // lowest at phase 0 and 0.5, level at 0.25 and 0.75.
    return {std::sin(a) * bobAmount * bobWeight_, -std::abs(std::cos(a)) * bobAmount * bobWeight_, 0.0f};
}

void ViewModelMotion::UpdateFlash() {
    sf::GameObject* flash = flash_.Get();
    const sf::fps::Shooter* shooter = shooter_.Get();
    if (!flash || !shooter) return;
    if (shooter->LastShotTime() != lastShot_) {
        lastShot_ = shooter->LastShotTime();
        // A new turn each shot so successive flashes do not look alike.
        flash->transform().SetLocalRotation(sf::Euler(0, 0, static_cast<float>(sf::Time::frameCount() * 47 % 360)));
    }
    flash->SetActive(sf::Time::time() - lastShot_ < flashTime);
}

void ViewModelMotion::LateUpdate() {
    const float dt = sf::Time::deltaTime();
    const sf::fps::Shooter* shooter = shooter_.Get();
    const sf::fps::Reloader* reloader = reloader_.Get();
    const float kick = shooter ? shooter->ViewModelKick() : 0.0f;
    reload_ = Approach(reload_, reloader && reloader->IsReloading() ? 1.0f : 0.0f, reloadBlendRate * dt);
    const float reload = SmoothStep(reload_);
    // At switch progress 0.5 the drop is half of switchDrop, 0.15 m of the default 0.3, and the
    // pitch it adds below is half of the 20 degrees.
    const float drop = (1.0f - SmoothStep(SwitchProgress())) * switchDrop;
    const float swing = SwingWeight();

    const sf::Vector3 offset = Bob(dt) + sf::Vector3(0.0f, -drop - reloadDip * reload, swingReach * swing - kick);
    transform()->SetLocalPosition(restPosition_ + offset);
    const sf::Quaternion turn = sf::Euler(-kick * kickPitch + reloadTilt * 0.6f * reload + 20.0f * drop / std::max(switchDrop, 0.01f),
                                          -15.0f * swing, -reloadTilt * reload);
    // The turn is multiplied on the right, so it acts about the model's own rest axes.
    transform()->SetLocalRotation(restRotation_ * turn);
    UpdateFlash();
}
