/*
 * Keeps a record of the enemies the camera has seen, along with rough directions of shots heard
 * and hits taken. Update drives it: it hooks the hurt event, stores the camera position as the
 * ear, then looks, listens and forgets. Records are keyed by the creation order of the body's root
 * object and outlive a loss of sight for a few seconds. The queries return pointers into those
 * records, so they should be used before the next Update, which may erase some.
 */
#include "autoplay/EnemySight.h"

#include <algorithm>

#include "autoplay/SameBody.h"
#include "autoplay/ViewGeometry.h"
#include "game/session/Health.h"
#include "platform/engine/ComponentRoster.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/fps/Layers.h"
#include "platform/fps/PlayerDamageHandler.h"
#include "platform/ragdoll/BodyPart.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/soldier/SoldierGun.h"

namespace sf::autoplay {
namespace {

constexpr const char* kEnemyTag = "Enemy";
constexpr float kChestHeight = 1.3f;  // for a body without bone colliders
constexpr float kHeadHeight = 1.65f;
constexpr float kMovingSpeed = 0.3f;   // m/s: below this a seen enemy counts as keeping still
constexpr float kFreshSighting = 1.0f; // seconds unseen after which a sighting needs a new reaction

struct AimPoints {
    Vector3 chest, head;
};

// Starts from fixed heights above the root and replaces each point on its own, so a body with a
// chest bone but no head bone still gets a usable head point.
AimPoints PointsOf(GameObject& root) {
    const Vector3 feet = root.transform().Position();
    AimPoints p{feet + Vector3(0, kChestHeight, 0), feet + Vector3(0, kHeadHeight, 0)};
    // A rigged soldier's controller holds its bones by body part; any other body is searched,
    // the last chest and head bones found counting. Only their boxes are worked out.
    ragdoll::BodyPartMarker* chest = nullptr;
    ragdoll::BodyPartMarker* head = nullptr;
    if (auto* rig = root.GetComponent<ragdoll::RagdollController>(); rig && !rig->Bones().empty()) {
        chest = rig->Bone(ragdoll::Chest);
        head = rig->Bone(ragdoll::Head);
    } else {
        for (auto* bone : root.GetComponentsInChildren<ragdoll::BodyPartMarker>()) {
            if (bone->bodyPart == ragdoll::Chest) chest = bone;
            if (bone->bodyPart == ragdoll::Head) head = bone;
        }
    }
    const auto centre = [](const ragdoll::BodyPartMarker& bone) {
        const Collider* c = bone.collider();
        return c ? c->bounds().center : bone.transform()->Position();
    };
    if (chest) p.chest = centre(*chest);
    if (head) p.head = centre(*head);
    return p;
}

// Every live enemy body in the scene, once each and oldest first: soldiers with health, and
// anything tagged as an enemy.
std::vector<GameObject*> Candidates() {
    std::vector<GameObject*> roots;
    for (Health* h : ComponentRoster<Health>::Live())
        if (!h->isDead) roots.push_back(h->transform()->Root()->gameObject());
    for (GameObject* o : Engine::Get().FindGameObjectsWithTag(kEnemyTag)) {
        // The tag may sit on a child, so the root is taken to make it match the entry found
        // through Health.
        GameObject* root = o->transform().Root()->gameObject();
        // A tagged body without any Health counts as alive.
        if (auto* h = root->GetComponentInChildren<Health>(); !h || !h->isDead) roots.push_back(root);
    }
    const auto older = [](const GameObject* a, const GameObject* b) { return a->CreationOrder() < b->CreationOrder(); };
    std::sort(roots.begin(), roots.end(), older);
    // unique drops only neighbouring duplicates, so it depends on the sort above. A soldier with
    // both health and the tag is listed twice until here.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

bool InView(const Transform& camera, float verticalFov, float aspect, const Vector3& point) {
    const Vector3 local = camera.InverseTransformDirection(point - camera.Position());
    if (local.z <= 0.0f) return false;
    const float halfV = glm::radians(verticalFov * 0.5f);
    // The horizontal half angle follows from the vertical one through the tangent, not by plain
    // multiplication. With a 60 degree vertical view and an aspect of 1334/750, halfV is 30
    // degrees and halfH about 45.8.
    const float halfH = std::atan(std::tan(halfV) * aspect);
    return std::atan2(std::abs(local.x), local.z) <= halfH && std::atan2(std::abs(local.y), local.z) <= halfV;
}

bool LineClear(const Vector3& from, const Vector3& to, const GameObject* owner) {
    RaycastHit hit;
    if (!Physics::Linecast(from, to, hit, fps::kPlayerShotMask, QueryTriggerInteraction::Ignore)) return true;
    // The aim point usually lies inside the body's own collider, so hitting the owner counts as a
    // clear line. Anything else in the shot mask blocks it.
    return SameBody(hit.transform(), owner);
}

}  // namespace

EnemySight::~EnemySight() {
    // The event is shared and its callback holds this object's address, so it must not outlive the
    // object.
    if (hurtToken_) fps::PlayerDamageHandler::onHurt.Remove(hurtToken_);
}

bool EnemySight::CanSee(const Transform& camera, float verticalFov, const Vector3& point, const GameObject* owner) const {
    if (Distance(camera.Position(), point) > tuning_.sightRange) return false;
    return InView(camera, verticalFov, tuning_.screenAspect, point) && LineClear(camera.Position(), point, owner);
}

void EnemySight::Update(const Transform& camera, float verticalFov, GameObject* player) {
    HookHurt(player);
    const float now = Time::time();
    ear_ = camera.Position();
    Look(camera, verticalFov, now);
    Listen(ear_, now);
    Forget(now);
}

void EnemySight::Look(const Transform& camera, float verticalFov, float now) {
    // The floor keeps the velocity division below finite when no time has passed.
    const float dt = std::max(Time::deltaTime(), 1e-4f);
    for (auto& [id, k] : known_) k.visible = false;
    for (GameObject* root : Candidates()) {
        const AimPoints p = PointsOf(*root);
        const bool chest = CanSee(camera, verticalFov, p.chest, root);
        const bool head = CanSee(camera, verticalFov, p.head, root);
        if (!chest && !head) continue;
        auto [it, fresh] = known_.try_emplace(root->CreationOrder());
        KnownEnemy& k = it->second;
        // A new enemy, or one unseen for over a second, costs a new reaction delay. One that slips
        // behind a pillar for 0.5 s keeps its old readyAt and can be acted on at once when it
        // returns.
        if (fresh || now - k.lastSeen > kFreshSighting) {
            k.readyAt = now + Random::Range(tuning_.reactionMin, tuning_.reactionMax);
            k.velocity = vec::Zero;
            k.stillSince = now;
        } else {
            k.velocity = (p.chest - k.chest) / dt;
            // stillSince holds the last moment of movement, so the time since then tells how long
            // the enemy has kept still. The speed needs the previous chest point, so this has to
            // come before k.chest is overwritten. With a dt of 0.02 s, a shift of 0.01 m gives 0.5
            // m/s and counts as moving.
            if (glm::length(k.velocity) > kMovingSpeed) k.stillSince = now;
        }
        k.root = root;
        k.chest = p.chest;
        k.head = p.head;
        k.chestVisible = chest;
        k.headVisible = head;
        k.visible = true;
        k.lastSeen = now;
        lastSighting_ = now;
    }
}

// A shot is heard from the shooter's direction, blurred; how far it was is not known.
void EnemySight::Listen(const Vector3& ear, float now) {
    for (auto* gun : ComponentRoster<soldier::SoldierGun>::Live()) {
        const GameObject* owner = gun->gameObject();
        const int fired = gun->ShotsFired();
        // A gun met for the first time starts at zero, so shots it has already fired are heard as
        // one.
        int& heard = shotsHeard_[owner->CreationOrder()];
        if (fired > heard) {
            const Vector3 to = gun->transform()->Position() - ear;
            if (glm::length(to) <= tuning_.hearingRange) {
                heardDirection_ = Blur(to);
                heardAt_ = now;
            }
        }
        // Updated even when the shot was out of range, otherwise an old distant shot would be
        // heard once the player came closer.
        heard = fired;
    }
}

void EnemySight::Forget(float now) {
    std::erase_if(known_, [&](const auto& entry) {
        const KnownEnemy& k = entry.second;
        // Tested first because the next check reads through root.
        if (!k.root) return true;
        if (auto* h = k.root->GetComponentInChildren<Health>(); h && h->isDead) return true;
        return now - k.lastSeen > tuning_.memorySeconds;
    });
}

void EnemySight::HookHurt(GameObject* player) {
    // Update calls this every frame, so without this return the callback would be added again each
    // time.
    if (hookedPlayer_ == player) return;
    hookedPlayer_ = player;
    if (hurtToken_) fps::PlayerDamageHandler::onHurt.Remove(hurtToken_);
    hurtToken_ = fps::PlayerDamageHandler::onHurt.Add([this](fps::PlayerDamageHandler& handler, const fps::DamageRecord& r) {
        // The event reports hits on other handlers' objects too, so only those on the hooked
        // player pass.
        if (!hookedPlayer_ || handler.gameObject() != hookedPlayer_) return;
        hurtAt_ = Time::time();
        if (r.source) hurtDirection_ = Blur(r.source->Position() - ear_);
    });
}

// Only the heading survives: the pitch is set to zero, and the yaw is shifted at random. With the
// default error of 25 degrees, a shot at yaw 90 is reported somewhere between 65 and 115.
Vector3 EnemySight::Blur(const Vector3& direction) const {
    const float yaw = YawOf(direction) + Random::Range(-tuning_.hearingError, tuning_.hearingError);
    return DirectionOf(yaw, 0.0f);
}

// Only enemies in view whose reaction delay has run out, nearest first as measured from the camera
// position of the last Update.
std::vector<const KnownEnemy*> EnemySight::Targets() const {
    const float now = Time::time();
    std::vector<const KnownEnemy*> out;
    for (const auto& [id, k] : known_)
        if (k.visible && now >= k.readyAt) out.push_back(&k);
    std::sort(out.begin(), out.end(), [this](const KnownEnemy* a, const KnownEnemy* b) {
        return Distance(a->chest, ear_) < Distance(b->chest, ear_);
    });
    return out;
}

// Includes enemies now out of sight, latest seen first. One glimpsed for less than the reaction
// delay still turns up here once that delay has passed, unless it has been forgotten by then.
std::vector<const KnownEnemy*> EnemySight::Remembered() const {
    const float now = Time::time();
    std::vector<const KnownEnemy*> out;
    for (const auto& [id, k] : known_)
        if (now >= k.readyAt) out.push_back(&k);
    std::sort(out.begin(), out.end(), [](const KnownEnemy* a, const KnownEnemy* b) { return a->lastSeen > b->lastSeen; });
    return out;
}

float EnemySight::SinceLastSighting() const { return Time::time() - lastSighting_; }
float EnemySight::SinceHurt() const { return Time::time() - hurtAt_; }

// A direction expires by age: a shot heard at 10.0 s and asked for at 12.5 s with a window of 2 s
// gives nothing.
std::optional<Vector3> EnemySight::HeardDirection(float withinSeconds) const {
    if (Time::time() - heardAt_ > withinSeconds) return std::nullopt;
    return heardDirection_;
}

std::optional<Vector3> EnemySight::HurtDirection(float withinSeconds) const {
    if (Time::time() - hurtAt_ > withinSeconds) return std::nullopt;
    return hurtDirection_;
}

}  // namespace sf::autoplay
