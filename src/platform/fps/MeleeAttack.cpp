/*
 * Runs a melee swing as a small timed state machine. Update starts a swing through TryStartSwing
 * while the player attacks, strikes once when impactTime has passed and ends the swing at
 * swingTime. The strike goes to the shared onImpact hook if one is set, else to DefaultImpact,
 * which casts along EyeRay, calls ApplyFrameworkHit and then passes on the damage.
 */
#include "platform/fps/MeleeAttack.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/fps/DamageHandler.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/Layers.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/Shooter.h"
#include "platform/fps/Weapon.h"

namespace sf::fps {

// The header gives the two masks no initial value, so they are set here before Load may replace
// them. The second holds every layer except Enemy.
MeleeAttack::MeleeAttack() : shootLayer(kPlayerShotMask), shootLayer2(~LayerMask::Bit(Layers::Enemy)) {}

void MeleeAttack::Load(const Fields& f) {
    f.Get("swingTime", swingTime);
    f.Get("impactTime", impactTime);
    f.Get("range", range);
    f.Get("damage", damage);
    f.Get("shootLayer", shootLayer);
    f.Get("shootLayer2", shootLayer2);
    f.Get("recoilPitch", recoilPitch);
    f.Get("swingSound", swingSound);
}

void MeleeAttack::Awake() { swingClip_ = LoadClip(swingSound); }

void MeleeAttack::OnEnable() {
    FpsSoundComponent::OnEnable();
    weapon_ = GetComponent<Weapon>();
    hub_ = gameObject()->GetComponentInParent<PlayerEventHandler>();
    // Drops a swing that was cut off by disabling, so it cannot strike when the weapon comes back.
    swinging_ = false;
}

bool MeleeAttack::TryStartSwing() {
    if (swinging_ || !IsActiveAndEnabled() || (weapon_ && !weapon_->IsReady())) return false;
    if (hub_ && hub_->Dead.Get()) return false;
    swinging_ = true;
    struck_ = false;
    swingStart_ = Time::time();
    PlayOnce(swingClip_);
    return true;
}

void MeleeAttack::Update() {
    if (!swinging_) {
        if (hub_ && hub_->Attack.Active()) TryStartSwing();
        return;
    }
    const float elapsed = Time::time() - swingStart_;
    // With the default times, an update at 0.3 s strikes and one at 0.65 s ends the swing. One
    // slow frame that jumps to 0.7 s does both, strike first, because the end is checked after
    // this.
    if (!struck_ && elapsed >= impactTime) {
        struck_ = true;
        if (onImpact)
            onImpact(*this);
        else
            DefaultImpact();
    }
    if (elapsed >= swingTime) swinging_ = false;
}

void MeleeAttack::EyeRay(Vector3& origin, Vector3& direction) const {
    auto* body = gameObject()->GetComponentInParent<FirstPersonController>();
    // Without a controller or its camera the ray starts from the weapon's own transform.
    Transform* eyes = body && body->CameraTransform() ? body->CameraTransform() : transform();
    origin = eyes->Position();
    direction = eyes->Forward();
}

bool MeleeAttack::DefaultImpact() {
    Vector3 origin, direction;
    EyeRay(origin, direction);
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, hit, range, shootLayer, QueryTriggerInteraction::Ignore)) return false;
    // A miss has already returned, so the Shooter and the recoil react only to a hit.
    ApplyFrameworkHit(hit);
    if (auto* target = hit.collider->gameObject()->GetComponentInParent<DamageHandler>())
        target->Damage({damage, &transform()->Root()->gameObject()->transform(), DamageType::Melee});
    return true;
}

void MeleeAttack::ApplyFrameworkHit(const RaycastHit&) {
    if (Shooter* shooter = GetComponent<Shooter>()) {
        Vector3 origin, direction;
        EyeRay(origin, direction);
        shooter->FireFrom(origin, LookRotation(direction));
    }
    if (auto* body = gameObject()->GetComponentInParent<FirstPersonController>()) body->AddRecoil(recoilPitch);
}

}  // namespace sf::fps
