/*
 * Resolves a melee swing with one ray, and a miss ends it without damage or effect. Each hit first
 * goes to the framework's own handling; then a bone under a root with Health is hurt and bleeds,
 * while anything else gets the ground effect. Either effect is pooled and goes back after
 * kMeleeEffectSeconds.
 */
#include "game/combat/MeleeStrike.h"

#include "game/combat/PoolReturn.h"
#include "game/foundation/ResourceManager.h"
#include "game/session/DamageInfo.h"
#include "game/session/Health.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/MeleeAttack.h"
#include "platform/ragdoll/BodyPartMarker.h"

using namespace sf;

namespace combat {

namespace {

// From the body's feet position at the eyes' height, along the eyes' view.
void StrikeRay(fps::MeleeAttack& melee, Vector3& origin, Vector3& direction) {
    melee.EyeRay(origin, direction);
    if (auto* body = melee.gameObject()->GetComponentInParent<fps::FirstPersonController>()) {
        const Vector3 feet = body->transform()->Position();
        // Only the height comes from the eyes: feet at (4, 0, 7) and eyes at height 1.6 start the
        // ray at (4, 1.6, 7), so a sideways camera offset does not shift it.
        origin = Vector3(feet.x, origin.y, feet.z);
    }
}

std::string PathOf(const ResourceManager::PrefabPtr& prefab) { return prefab ? prefab->Path() : std::string(); }

}  // namespace

void MeleeStrike(fps::MeleeAttack& melee) {
    Vector3 origin, direction;
    StrikeRay(melee, origin, direction);
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, hit, kMeleeReach, melee.shootLayer2)) return;
    melee.ApplyFrameworkHit(hit);

    GameObject* struck = hit.collider->gameObject();
    auto* health = struck->transform().Root()->gameObject()->GetComponent<Health>();
    auto* bone = struck->GetComponent<ragdoll::BodyPartMarker>();
    GameObject* effect = nullptr;
    if (health && bone) {
        // A multiplier of 2.5 deals 2.5; zero or a negative one deals 1, so a hit on a bone always
        // costs something.
        const float damage = bone->damageMultiplier > 0.0f ? bone->damageMultiplier : 1.0f;
        health->Damage(DamageInfo(damage, hit.collider, vec::Zero), bone->bodyPart);
        const std::string blood =
            bone->hitEffect.empty() ? PathOf(ResourceManager::GetInstance().GetParticleBlood()) : bone->hitEffect;
        effect = SpawnFromPool(blood, hit.point, struck->transform().Rotation());
    } else {
        // The effect faces the weapon; if weapon and hit point coincide there is no direction
        // between them, and the reversed ray serves instead.
        const Vector3 toWeapon = SafeNormalize(melee.transform()->Position() - hit.point, -direction);
        effect = SpawnFromPool(PathOf(ResourceManager::GetInstance().HitGroundParticle()), hit.point,
                               LookRotation(toWeapon));
    }
    ReturnToPoolAfter(effect, kMeleeEffectSeconds);
}

}  // namespace combat
