/*
 * Takes the damage done to one soldier and turns it into lost shields and health, ragdoll
 * reactions and finally death. Bone hits, grenades and the hit-box message arrive by different
 * methods but all meet in ReduceHealthAndShields, and DeathCheck follows once health is used up
 * and isDead is not yet set. Death updates the level's counters, switches the soldier's components
 * off, schedules a weapon drop and sends the enemy-death event. Start finds the soldier's parts
 * and installs the ragdoll callbacks that hold the movement body still during a hit and release it
 * afterwards.
 */
#include "game/session/Health.h"

#include <algorithm>

#include "game/combat/EffectsVolume.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/session/GameController.h"
#include "game/session/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/nav/NavMeshAgent.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/GlobalEvents.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/ragdoll/RigAnimator.h"
#include "platform/soldier/SoldierAI.h"
#include "platform/soldier/SoldierGun.h"
#include "platform/soldier/SoldierVoice.h"

using namespace sf;

namespace {

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

// OnEnable and OnDisable build the callback from the same object and method, so the removal can
// match what was added.
EventCallback<> VolumeListener(Health* health) { return EventCallback<>(health, &Health::AudioSourcesVolume); }

// Runs on the soldier's AI component, which lives until the body is removed (this Health is
// disabled on death and its own routines end with it).
Routine DropWeaponLater(float delay, Ref<Transform> enemy, std::string weaponName) {
    co_await Seconds(delay);
    GameController* controller = GameController::instance.Get();
    GameManager* manager = GameManager::Instance.Get();
    // The soldier, the controller and the manager can each disappear during the wait, so they are
    // fetched or tested only after it.
    if (!enemy || !controller || !manager) co_return;
    // Counted after the wait so that kills made meanwhile are included; once the last enemy is
    // down nothing is dropped.
    if (controller->enemiesCount - controller->enemyDeathCounter <= 0) co_return;
    manager->CreatePickUpWeaponItem(enemy->Position(), weaponName);
}

}  // namespace

void Health::Load(const Fields& f) {
    f.Get("health", health);
    f.Get("maxHealth", maxHealth);
    f.Get("shields", shields);
    f.Get("maxShields", maxShields);
    f.Get("shieldsBlockDamage", shieldsBlockDamage);
    f.Get("timeBeforeShieldRegen", timeBeforeShieldRegen);
    f.Get("shieldRegenRate", shieldRegenRate);
    f.Get("bodyCollider", bodyColliderName_);
    f.Get("bloodImage", bloodImageName_);
    f.Get("deathSound", deathSoundPath_);
}

void Health::Awake() {
    // The starting values become the maxima, replacing any loaded ones: a soldier that starts with
    // health 50 has 50 as its full health. Negative shields are raised to 0.1 before they are
    // copied in the same way.
    maxHealth = health;
    if (shields < 0.0f) shields = 0.1f;
    maxShields = shields;
    if (!deathSoundPath_.empty() && !deathSound) deathSound = Resources::Load<AudioClip>(deathSoundPath_);
    if (!source) source = GetComponent<AudioSource>();
    if (!bloodImage && !bloodImageName_.empty()) bloodImage = transform()->Find(bloodImageName_);
}

void Health::OnEnable() {
    Bus().AddEventListener(EventStringEnum::OnVolumeChanged, VolumeListener(this));
    // The event only reports later changes, so the current volume is applied once here.
    AudioSourcesVolume();
}

void Health::OnDisable() { Bus().RemoveEventListener(EventStringEnum::OnVolumeChanged, VolumeListener(this)); }

void Health::Start() {
    FindParts();
    HookRagdoll();
}

void Health::FindParts() {
    GameObject* self = gameObject();
    if (!naveAgent) naveAgent = self->GetComponent<NavMeshAgent>();
    // One AI component fills both script fields, and one gun fills both gun fields below.
    // References that are already set are kept.
    auto* ai = self->GetComponent<soldier::SoldierAI>();
    if (!myTargetScript) myTargetScript = ai;
    if (!myAIBaseScript) myAIBaseScript = ai;
    auto* gun = self->GetComponentInChildren<soldier::SoldierGun>(true);
    if (!gunScript) gunScript = gun;
    if (!rotateToAimGunScript) rotateToAimGunScript = gun;
    if (!soundScript) soundScript = self->GetComponentInChildren<soldier::SoldierVoice>(true);
    if (!ragdoll) ragdoll = self->GetComponent<ragdoll::RagdollController>();
    if (!animator) animator = self->GetComponent<ragdoll::RigAnimator>();

    rigidbody = self->GetComponent<Rigidbody>();
    // Rotation is frozen so that collisions cannot tip the movement body over.
    if (Rigidbody* body = rigidbody.Get())
        body->SetFreezeRotation(true);
    else
        log::Warning(kNoRigidbodyLog);

    capsule = self->GetComponent<CapsuleCollider>();
    if (!capsule) capsule = self->GetComponent<Collider>();
    if (!capsule) log::Warning(kNoColliderLog);
    if (!bodyCollider && !bodyColliderName_.empty())
        if (Transform* named = transform()->Find(bodyColliderName_)) bodyCollider = named->gameObject()->GetComponent<Collider>();
    // Grenade damage uses bodyCollider as the collider that was hit, so it falls back to the main
    // collider when no named one is found.
    if (!bodyCollider) bodyCollider = capsule;

    if (!animator) log::Warning(kNoAnimatorLog);
}

void Health::HookRagdoll() {
    ragdoll::RagdollController* rm = ragdoll.Get();
    if (!rm) return;
    // The callbacks are stored in the ragdoll controller and may run after this object is gone, so
    // they hold a checked reference and not a raw pointer.
    Ref<Health> self(this);
    // While the rig reacts the movement body stands still and out of the way of the bones.
    rm->onHit = [self](ragdoll::BodyPartMarker&, const ragdoll::RagdollHit&) {
        Health* h = self.Get();
        if (!h) return;
        if (Rigidbody* body = h->rigidbody.Get()) {
            // Only the first hit of a reaction saves the state. For a dynamic body that is false;
            // a second hit would read the true set below, and the restore would then leave the
            // body kinematic for good.
            if (!h->bodyHeldForHit_) h->bodyWasKinematic_ = body->isKinematic();
            h->bodyHeldForHit_ = true;
            body->SetVelocity(vec::Zero);
            body->SetDetectCollisions(false);
            body->SetIsKinematic(true);
        }
        if (Collider* c = h->capsule.Get()) c->SetEnabled(false);
    };
    // The body goes back to how it moved before the hit: a soldier walked by its navigation
    // agent keeps a kinematic body, which a dynamic one would carry off with the speed it had.
    auto restore = [self] {
        Health* h = self.Get();
        if (!h) return;
        if (Rigidbody* body = h->rigidbody.Get()) {
            body->SetDetectCollisions(true);
            // The restore can also run when no hit is being held, and then the kinematic flag and
            // the speed must stay as they are.
            if (h->bodyHeldForHit_) {
                body->SetIsKinematic(h->bodyWasKinematic_);
                body->SetVelocity(vec::Zero);
            }
            h->bodyHeldForHit_ = false;
        }
        if (Collider* c = h->capsule.Get()) c->SetEnabled(true);
    };
    rm->onLastEventEnd = restore;
    rm->onTransitionStart = [self, restore](ragdoll::RagdollState) {
        Health* h = self.Get();
        ragdoll::RagdollController* r = h ? h->ragdoll.Get() : nullptr;
        // During a full ragdoll or while getting up the bones still drive the soldier, so the
        // movement body and collider stay as the hit left them.
        if (!r || r->IsFullRagdoll() || r->IsGettingUp()) return;
        restore();
    };
}

void Health::Update() {
    beenHitYetThisFrame = false;
    RegenerateShields(Time::deltaTime());
    FaceBloodImageToCamera();
    if (transform()->ChildCount() > 0) {
        Transform* first = transform()->GetChild(0);
        // Only a drift in x triggers the reset, but it puts all three axes of the first child back
        // to the local origin.
        if (first->LocalPosition().x != 0.0f) first->SetLocalPosition(vec::Zero);
    }
}

void Health::RegenerateShields(float dt) {
    // The countdown goes on below zero, and shields refill only while it is negative. At a rate of
    // 10 and a frame of 0.02 seconds, each frame adds 0.2.
    currentTimeBeforeShieldRegen -= dt;
    if (currentTimeBeforeShieldRegen >= 0.0f || shields >= maxShields) return;
    shields = std::clamp(shields + shieldRegenRate * dt, 0.0f, maxShields);
    // The clamp makes shields land exactly on the maximum, so the equality test holds. It holds
    // once per refill, because the next frame returns early above.
    if (shields == maxShields)
        if (soldier::SoldierAI* ai = myAIBaseScript.Get()) ai->SetFireFromCover(true);
}

void Health::FaceBloodImageToCamera() {
    Transform* image = bloodImage.Get();
    if (!image) return;
    // The camera is kept once found; until the player exists, the search is repeated each frame.
    if (!playerCamera_) {
        GameObject* player = Engine::Get().FindWithTag(fps::kPlayerTag);
        auto* body = player ? player->GetComponentInChildren<fps::FirstPersonController>() : nullptr;
        if (body) playerCamera_ = body->CameraTransform();
    }
    if (Transform* camera = playerCamera_.Get()) image->SetRotation(camera->Rotation());
}

void Health::Damage(const DamageInfo& info, int hitPart) {
    // Stored before the damage is applied, because DeathCheck reads it to tell a head shot from
    // other kills.
    hitBodyPart = hitPart;
    DamageHealth(info.damage);
    Collider* hit = info.hit.Get();
    auto* bone = hit ? hit->GetComponent<ragdoll::BodyPartMarker>() : nullptr;
    // A collider without a bone marker still costs health but gets no ragdoll reaction.
    if (!bone) return;
    ragdoll::RagdollController* rm = bone->controller();
    if (!rm) return;
    const Vector3 point = hit->transform()->Position();
    // This is the health left after the hit. A survivor only flinches, while the first fatal hit
    // starts the full ragdoll; isAddDeathForce keeps later hits on the body from starting it
    // again.
    if (health > 0.0f) {
        rm->HitReaction(bone->bodyPart, info.force, point);
    } else if (!isAddDeathForce) {
        isAddDeathForce = true;
        rm->StartFullRagdoll(bone->bodyPart, info.force, point);
    }
    lastRM = rm;
}

void Health::DamageHealth(float damage) {
    soldier::SoldierAI* ai = myTargetScript.Get();
    if (ai) ai->MakeAwareOfPlayer();
    ReduceHealthAndShields(damage);
    if (soldier::SoldierAI* behaviour = myAIBaseScript.Get(); behaviour && behaviour->ShouldDodge()) behaviour->Dodge();
    // Health can go on falling after death, so isDead is what keeps further hits from counting
    // another kill.
    if (health <= 0.0f && !isDead) DeathCheck();
}

// Needs cover and shields that are still above zero, so ReduceHealthAndShields calls it before it
// lowers them.
void Health::PlaySuppressedVoice() {
    soldier::SoldierAI* ai = myAIBaseScript.Get();
    if (ai && ai->HasCover() && shields > 0.0f)
        if (soldier::SoldierVoice* voice = soundScript.Get()) voice->PlaySuppressed();
}

// Take shields 20, health 100 and damage 50. Without blocking, shields drop to 0 and health to 50.
// With blocking, shields absorb 20 and health drops to 70. A blocked hit of 15 leaves shields at 5
// and health untouched.
void Health::ReduceHealthAndShields(float damage) {
    soldier::SoldierAI* ai = myAIBaseScript.Get();
    if (!shieldsBlockDamage) {
        // Shields here only say how rattled the soldier is; the whole hit reaches health.
        if (damage > shields) {
            PlaySuppressedVoice();
            if (ai) ai->SetFireFromCover(false);
        }
        shields = std::max(shields - damage, 0.0f);
        health -= damage;
    } else if (damage <= shields) {
        shields -= damage;
    } else {
        PlaySuppressedVoice();
        // Uses the shields left before the hit, so it must come before they are set to zero.
        health -= damage - shields;
        shields = 0.0f;
        if (ai) ai->SetFireFromCover(false);
    }
    // Each hit restarts the full wait, so shields do not refill under steady fire.
    currentTimeBeforeShieldRegen = timeBeforeShieldRegen;
    if (soldier::SoldierVoice* voice = soundScript.Get()) voice->PlayDamaged();
}

void Health::GrenadeDoDamage(float /*damage*/, Vector3 direction) {
    // After one grenade hit, further ones are ignored until the gate reopens, so several calls for
    // the same blast cost health once. The caller's damage value is not used; kGrenadeDamage is
    // fixed.
    if (!isGrenadeCanDoDamage) return;
    Damage(DamageInfo(kGrenadeDamage, bodyCollider.Get(), direction * kGrenadeForce), kChestPart);
    isGrenadeCanDoDamage = false;
    Ref<Health> self(this);
    StartCoroutine(DelayTimeCallBack(kGrenadeGateSeconds, [self] {
        if (Health* h = self.Get()) h->GrenadeCanDoDamage();
    }));
}

Routine Health::SingleHitBoxDamage(float damage) {
    if (soldier::SoldierAI* ai = myTargetScript.Get()) ai->MakeAwareOfPlayer();
    // Only the first message in a frame counts: three parts reporting 30 each take 30, not 90. The
    // flag is cleared on the next frame, here and in Update.
    if (!beenHitYetThisFrame) {
        ReduceHealthAndShields(damage);
        if (health <= 0.0f && !isDead) DeathCheck();
        beenHitYetThisFrame = true;
    }
    co_await NextFrame();
    beenHitYetThisFrame = false;
}

bool Health::OnMessage(std::string_view name, const std::any& argument) {
    if (name != kSingleHitBoxDamageMessage) return false;
    float damage = 0.0f;
    // any_cast needs the exact type, so float and int are tried separately. Another type, like
    // another message name, returns false and changes nothing.
    if (const auto* f = std::any_cast<float>(&argument))
        damage = *f;
    else if (const auto* i = std::any_cast<int>(&argument))
        damage = static_cast<float>(*i);
    else
        return false;
    StartCoroutine(SingleHitBoxDamage(damage));
    return true;
}

void Health::DeathCheck() {
    // Without a manager the kill is not counted, but a head shot still reaches onHeadShot.
    if (GameManager* manager = GameManager::Instance.Get()) {
        if (hitBodyPart == kHeadPart) {
            if (onHeadShot) onHeadShot();
            ++manager->headShotNum;
        }
        ++manager->killEnemyNum;
    } else if (hitBodyPart == kHeadPart && onHeadShot) {
        onHeadShot();
    }
    KillAI();
    ScheduleWeaponDrop();
    if (soldier::SoldierAI* ai = myAIBaseScript.Get()) ai->Die();
    SetEnabled(false);
    fps::GlobalEvents::Instance().Send<Transform*>(GameController::kEnemyDeathEvent, transform());
    if (AudioSource* s = source.Get(); s && deathSound) s->PlayOneShot(deathSound);
    isDead = true;
}

void Health::ScheduleWeaponDrop() {
    soldier::SoldierAI* ai = gameObject()->GetComponent<soldier::SoldierAI>();
    if (!ai) return;
    soldier::SoldierGun* gun = gunScript.Get();
    std::string weaponName = gun ? gun->pickUpWeaponName : std::string();
    // The drop comes shortly before the body is removed, while its transform can still give the
    // position. With a removal delay of 5 and a lead of 1, it would come after 4 seconds.
    ai->StartCoroutine(DropWeaponLater(ai->removeBodyDelay - kDropBeforeRemoval, transform(), std::move(weaponName)));
}

void Health::KillAI() {
    // A component that is already disabled has been through this, so a second call does nothing.
    if (!Enabled()) return;
    if (soldier::SoldierGun* aim = rotateToAimGunScript.Get()) aim->SetEnabled(false);
    if (ragdoll::RigAnimator* a = animator.Get()) a->SetEnabled(false);
    if (soldier::SoldierGun* gun = gunScript.Get()) gun->SetEnabled(false);
    if (NavMeshAgent* agent = naveAgent.Get()) {
        // The agent is told to stop only while it is enabled and on the mesh, and this has to
        // happen before it is disabled.
        if (agent->Enabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
        agent->SetEnabled(false);
    }
    SetEnabled(false);
}

// Returns a percentage: 30 of 120 gives 25. Health below zero reads as 0, and a maximum of zero or
// less returns 0 without dividing.
float Health::GetHealth() const {
    if (maxHealth <= 0.0f) return 0.0f;
    return std::max(health / maxHealth * 100.0f, 0.0f);
}

// Sets both values so the soldier stands at 100 percent. Calling it before Awake works too, since
// Awake copies health into the maximum.
void Health::SetHP(float h) {
    health = h;
    maxHealth = h;
}

void Health::AudioSourcesVolume() {
    if (AudioSource* s = source.Get()) s->volume = EffectsVolume();
}

// The callback is taken by value so that the routine owns it during the wait; a reference could
// outlive the caller's object.
Routine Health::DelayTimeCallBack(float time, std::function<void()> callBack) {
    co_await Seconds(time);
    if (callBack) callBack();
}
