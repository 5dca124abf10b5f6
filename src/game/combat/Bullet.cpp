/*
 * Resolves a shot with one raycast at launch and deals its damage at the nearest accepted
 * collider. Arm sets the damage and lifetime, and Launch fixes direction and origin, casts the
 * ray, and lets the bullet fly on only if it is still active. A hit spawns an effect, damages a
 * body part or, for a howitzer, sends out a shell instead. Bullets, effects and tracers go back to
 * a pool, so Clear has to empty the hit list and count before a bullet is used again.
 */
#include "game/combat/Bullet.h"

#include <algorithm>

#include "game/combat/BulletHoles.h"
#include "game/combat/Bullet_M79.h"
#include "game/combat/PoolReturn.h"
#include "game/combat/TracerLine.h"
#include "game/foundation/ResourceManager.h"
#include "game/session/DamageInfo.h"
#include "game/session/Health.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/fps/DamageRecord.h"
#include "platform/fps/Layers.h"
#include "platform/fps/PlayerDamageHandler.h"
#include "platform/fps/SourceMessage.h"
#include "platform/ragdoll/BodyPartMarker.h"

using namespace sf;

namespace {
constexpr const char* kSceneTag = "scene";  // the arena's own blocks, as the map generator tags them

// Candidates nearest first; made once and kept.
const auto kByDistance = [](const casthit& a, const casthit& b) { return a.distance < b.distance; };

bool Contains(const std::vector<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

void Bullet::Load(const Fields& f) {
    f.Get("ParticleHit", ParticleHit);
    f.Get("ParticleSticky", ParticleSticky);
    f.Get("Damage", Damage);
    f.Get("MuzzleVelocity", MuzzleVelocity);
    f.Get("LifeTime", LifeTime);
    f.Get("HitForce", HitForce);
    f.Get("HitCountMax", HitCountMax);
    f.Get("DestroyWhenHit", DestroyWhenHit);
    f.Get("FirstRaylength", FirstRaylength);
    f.Get("DetectorLength", DetectorLength);
    f.Get("WalkThru", WalkThru);
    f.Get("IgnoreTag", IgnoreTag);
    f.Get("DestroyerTag", DestroyerTag);
    f.Get("lineRenderer", lineRenderer);
    f.Get("isHowitzer", isHowitzer);
    f.Get("hitColliderParticleDuration", hitColliderParticleDuration);
}

// The result tells the sender whether the message was a source message; others leave the bullet
// unchanged.
bool Bullet::OnMessage(std::string_view name, const std::any& argument) {
    const auto source = fps::DecodeSourceMessage(name, argument);
    if (source) SetSource(*source);
    return source.has_value();
}

// Colliders left in hittedList would be skipped by the next shot, and a leftover count would reach
// HitCountMax too early.
void Bullet::Clear() {
    hittedList.clear();
    hitcount = 0;
}

// Overrides the LifeTime loaded from the scene, and fills in the shared ground effect only when
// the bullet has none of its own.
void Bullet::Arm(float damage) {
    bulletDamage = damage;
    initialPosition = transform()->Position();
    LifeTime = kArmedLifeTime;
    // No bullet-time camera exists in our scenes, so there is no preset to tell about the shot.
    if (ParticleHit.empty())
        if (auto ground = ResourceManager::GetInstance().HitGroundParticle()) ParticleHit = ground->Path();
    for (MeshRenderer* model : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) model->SetEnabled(true);
}

void Bullet::SetSource(Transform* source) { m_Source = source; }

void Bullet::Launch() {
    Transform* t = transform();
    // Direction and origin must be set before RayShoot, which works from these fields and not from
    // the transform.
    initialDirection = t->Forward();
    initialVelocity = initialDirection * MuzzleVelocity;
    initialPosition = t->Position();
    Rigidbody* body = GetComponent<Rigidbody>();
    if (body) {
        body->SetMass(1.0f);
        body->SetDrag(0.0f);
        body->SetAngularDrag(0.0f);
    }
    firsthited = false;
    isNeedHided = false;

    ignoreWalkThru = fps::kWalkThroughMask;
    // ignoreWalkThru becomes the raycast's layer mask; a WalkThru equal to the "nothing" layer
    // keeps the default mask.
    if (WalkThru != LayerMask::NameToLayer(kNothingLayerName)) ignoreWalkThru = WalkThru;

    // Without a bullet-time camera the camera scan after a miss has nothing to inform.
    RayShoot();
    if (!gameObject()->ActiveInHierarchy()) return;  // hidden and back in the pool already

    StartCoroutine(ReturnAfterLifeTime());
    if (body) body->SetVelocity(initialVelocity);
    if (MuzzleVelocity > 0.0f) t->SetRotation(LookRotation(initialDirection));
}

Routine Bullet::ReturnAfterLifeTime() {
    co_await Seconds(LifeTime);
    // An inactive bullet has already gone back, and must not be returned a second time.
    if (gameObject()->ActiveInHierarchy()) ReturnToPool();
}

void Bullet::ReturnToPool() { combat::ReturnToPool(gameObject()); }

bool Bullet::IsIgnoredTag(const std::string& tag) const { return Contains(IgnoreTag, tag); }

// The multiplier counts only when its product with the base damage is positive. A shot of 30 with
// base 10 and multiplier 2 gives 60; with base 0 or multiplier 0 it stays 30.
float Bullet::DamageFor(float shotDamage, std::int32_t baseDamage, float multiplier) {
    const float m = static_cast<float>(baseDamage) * multiplier > 0.0f ? multiplier : 1.0f;
    return shotDamage * m;
}

// Returns true when something was hit. The ray runs from the launch position, slightly off the
// launch direction, and only the nearest remaining candidate is struck.
bool Bullet::RayShoot() {
    const Vector3 jitter(Random::Range(-kAimJitter, kAimJitter), Random::Range(-kAimJitter, kAimJitter),
                         Random::Range(-kAimJitter, kAimJitter));
    const Vector3 direction = SafeNormalize(initialDirection + jitter, initialDirection);
    const float length = std::max(FirstRaylength, kMinRayLength);
    const Vector3 origin = initialPosition;
    // Drawn before the cast, so the tracer has the full ray length even when the shot hits
    // something nearer.
    if (!lineRenderer.empty()) ShowTracer(origin, origin + direction * length);

    const std::vector<RaycastHit> hits = Physics::RaycastAll(origin, direction, length, ignoreWalkThru);
    std::vector<casthit> candidates = Candidates(hits);
    std::stable_sort(candidates.begin(), candidates.end(), kByDistance);
    // Enemy-tagged colliders are dropped here although Candidates has already noted them in
    // hittedList. With one at distance 3 and a wall at 5, the wall is struck.
    std::erase_if(candidates, [&](const casthit& c) { return hits[c.index].collider->gameObject()->CompareTag(kEnemyTag); });
    if (candidates.empty()) return false;

    const RaycastHit& nearest = hits[candidates.front().index];
    firsthited = true;
    HitNearest(nearest);

    ++hitcount;
    if (DestroyWhenHit || hitcount >= HitCountMax || Contains(DestroyerTag, nearest.collider->gameObject()->Tag()))
        isNeedHided = true;
    // Comes after HitNearest, which still needs the bullet's own transform.
    if (isNeedHided) ReturnToPool();
    return true;
}

// Keeps hits that lie ahead of the bullet, carry neither an ignored tag nor its own, and were not
// noted before. Each kept collider enters hittedList, even if a nearer one ends up taking the
// shot. The stored index points into hits, so it stays valid after the caller sorts.
std::vector<casthit> Bullet::Candidates(const std::vector<RaycastHit>& hits) {
    std::vector<casthit> candidates;
    const std::string& ownTag = gameObject()->Tag();
    for (size_t i = 0; i < hits.size(); ++i) {
        Collider* collider = hits[i].collider;
        if (!collider) continue;
        const Vector3 toHit = SafeNormalize(hits[i].point - initialPosition);
        if (glm::dot(toHit, initialDirection) <= kMinForwardDot) continue;
        const std::string& tag = collider->gameObject()->Tag();
        if (IsIgnoredTag(tag) || tag == ownTag) continue;
        if (std::find(hittedList.begin(), hittedList.end(), Ref<Collider>(collider)) != hittedList.end()) continue;
        hittedList.emplace_back(collider);
        candidates.push_back({static_cast<std::int32_t>(i), Distance(initialPosition, hits[i].point),
                              collider->gameObject()->Name()});
    }
    return candidates;
}

// A howitzer round deals no damage here; it only launches its shell towards the hit point.
void Bullet::HitNearest(const RaycastHit& hit) {
    if (isHowitzer) {
        LaunchShell(hit);
        return;
    }
    GameObject* effect = nullptr;
    if (hit.collider->GetComponent<ragdoll::BodyPartMarker>())
        effect = HitBodyPart(hit);
    else
        effect = combat::SpawnFromPool(ParticleHit, hit.point, Identity());
    // The arena keeps the mark of every shot that struck it, for a while.
    if (hit.collider->gameObject()->CompareTag(kSceneTag)) BulletHoles::Mark(hit.point, hit.normal);
    // A missing effect ends only the visuals, as damage and the arena mark are already done.
    if (!effect) return;
    // Turns the effect to face out of the surface, or back along the shot if the normal cannot be
    // normalized.
    effect->transform().SetRotation(LookRotation(SafeNormalize(hit.normal, -initialDirection)));
    if (ParticleSticky) effect->transform().SetParent(hit.collider->transform(), true);
    combat::ReturnToPoolAfter(effect, hitColliderParticleDuration);
}

// For a howitzer, ParticleHit names the shell's prefab instead of an effect. The shell starts at
// firePosition, not where the ray began, and takes over the ignored tags before it moves.
void Bullet::LaunchShell(const RaycastHit& hit) {
    auto shellTemplate = ParticleHit.empty() ? nullptr : Resources::Load<Prefab>(ParticleHit);
    if (!shellTemplate) return;
    GameObject* shell = Instantiate(*shellTemplate, firePosition, transform()->Rotation());
    shell->SetActive(true);
    if (auto* m79 = shell->GetComponent<Bullet_M79>()) {
        m79->ignoreTags = IgnoreTag;
        m79->DoMove(firePosition, hit.point);
    }
}

// The caller has checked that the collider carries a marker. Returns the blood effect, or null
// when the root's name marks it as the player, who gets damage without blood.
GameObject* Bullet::HitBodyPart(const RaycastHit& hit) {
    auto* bone = hit.collider->GetComponent<ragdoll::BodyPartMarker>();
    GameObject* root = hit.collider->transform()->Root()->gameObject();
    GameObject* effect = nullptr;
    if (root->Name().find(kPlayerRootName) == std::string::npos) {
        std::string blood = bone->hitEffect;
        // The bone's own effect wins over the shared blood.
        if (blood.empty())
            if (auto fallback = ResourceManager::GetInstance().GetParticleBlood()) blood = fallback->Path();
        effect = combat::SpawnFromPool(blood, hit.point, Identity());
    }
    const float damage = DamageFor(bulletDamage, Damage, bone->damageMultiplier);
    // A player handler on the root takes precedence over Health, so a root with both is damaged
    // once. Only Health receives the push, along the bullet's forward axis, and the body part.
    if (auto* player = root->GetComponent<fps::PlayerDamageHandler>()) {
        player->Damage({damage, m_Source.Get(), fps::DamageType::Bullet});
    } else if (auto* health = root->GetComponent<Health>()) {
        health->Damage(DamageInfo(damage, hit.collider, transform()->Forward() * static_cast<float>(HitForce)),
                       bone->bodyPart);
    }
    transform()->SetPosition(hit.point);
    return effect;
}

void Bullet::ShowTracer(const Vector3& origin, const Vector3& end) {
    GameObject* tracer = combat::SpawnFromPool(lineRenderer, origin, Identity());
    if (!tracer) return;
    if (auto* line = tracer->GetComponent<TracerLine>()) line->SetPositions(origin, end);
    // The tracer has its own timer, so it can outlast a bullet that is returned at once.
    combat::ReturnToPoolAfter(tracer, kTracerSeconds);
}
