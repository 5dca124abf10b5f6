#pragma once
// An enemy soldier's health and shields. Bullets, melee hits and explosions hurt it here; it
// drives the rig's hit reactions and death ragdoll, stops the soldier's AI on death, counts the
// kill (and a headshot) for the level, announces the death and, shortly before the body is
// removed, drops a weapon the player can pick up.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/session/DamageInfo.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRoster.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class AudioSource;
class Collider;
class NavMeshAgent;
class Rigidbody;
}  // namespace sf
namespace sf::ragdoll {
class RagdollController;
class RigAnimator;
}  // namespace sf::ragdoll
namespace sf::soldier {
class SoldierAI;
class SoldierGun;
class SoldierVoice;
}  // namespace sf::soldier

class Health : public sf::Component {
public:
    // The soldiers' own blasts deliver their damage under this message name (a float).
    static constexpr const char* kSingleHitBoxDamageMessage = "SingleHitBoxDamage";
    static constexpr const char* kNoRigidbodyLog = "Cannot find rigidbody";
    static constexpr const char* kNoColliderLog = "Cannot find Collider component.";
    static constexpr const char* kNoAnimatorLog = "Cannot find Animator component.";
    // Every explosion deals this much, whatever the blast says, and never counts as a headshot.
    static constexpr float kGrenadeDamage = 80.0f;
    static constexpr float kGrenadeForce = 15.0f;
    static constexpr float kGrenadeGateSeconds = 0.5f;
    // The weapon drop comes this long before the soldier package removes the body.
    static constexpr float kDropBeforeRemoval = 0.02f;
    static constexpr int kHeadPart = 2;
    static constexpr int kChestPart = 1;

    // The heads-up display's headshot effect; empty until the HUD sets it.
    static inline std::function<void()> onHeadShot;

    sf::Ref<sf::Collider> bodyCollider;  // the "hit" of explosion damage; the movement capsule when unset
    float health = 100.0f;
    float maxHealth = 100.0f;
    float shields = 25.0f;
    float maxShields = 10.0f;
    bool shieldsBlockDamage = false;
    float timeBeforeShieldRegen = 5.0f;
    float currentTimeBeforeShieldRegen = 0.0f;
    float shieldRegenRate = 10.0f;

    // The soldier package's parts: awareness and behaviour are one component there, and the
    // gun aims itself, so the aiming part and the gun are the same component.
    sf::Ref<sf::soldier::SoldierAI> myTargetScript;
    sf::Ref<sf::soldier::SoldierAI> myAIBaseScript;
    sf::Ref<sf::soldier::SoldierVoice> soundScript;
    sf::Ref<sf::soldier::SoldierGun> rotateToAimGunScript;
    sf::Ref<sf::soldier::SoldierGun> gunScript;
    sf::Ref<sf::ragdoll::RigAnimator> animator;
    sf::Ref<sf::ragdoll::RagdollController> ragdoll;
    sf::Ref<sf::Collider> capsule;
    sf::Ref<sf::Rigidbody> rigidbody;
    // While the rig reacts to a hit the movement body is held kinematic; afterwards it goes back
    // to what it was before the hit.
    bool bodyHeldForHit_ = false;
    bool bodyWasKinematic_ = false;
    sf::Ref<sf::NavMeshAgent> naveAgent;

    bool beenHitYetThisFrame = false;
    bool isDead = false;
    sf::Ref<sf::ragdoll::RagdollController> lastRM;
    sf::Ref<sf::Transform> bloodImage;  // turned every frame to face the player's camera
    std::shared_ptr<sf::AudioClip> deathSound;
    sf::Ref<sf::AudioSource> source;
    bool isGrenadeCanDoDamage = true;
    int hitBodyPart = kChestPart;
    bool isAddDeathForce = false;

    // A bullet or melee hit; `hitPart` is the body-part code of the bone in info.hit.
    void Damage(const DamageInfo& info, int hitPart);
    // An explosion: a fixed amount, at most once per half second; `damage` is not used.
    void GrenadeDoDamage(float damage, sf::Vector3 direction);
    void GrenadeCanDoDamage() { isGrenadeCanDoDamage = true; }
    // Damage taken at most once per frame (the soldiers' own blasts).
    sf::Routine SingleHitBoxDamage(float damage);
    void DamageHealth(float damage);
    void ReduceHealthAndShields(float damage);
    void DeathCheck();
    void KillAI();
    // Health as a percentage of maxHealth, never below 0.
    float GetHealth() const;
    void SetHP(float h);
    void AudioSourcesVolume();
    sf::Routine DelayTimeCallBack(float time, std::function<void()> callBack);

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool OnMessage(std::string_view name, const std::any& argument) override;

private:
    void FindParts();
    void HookRagdoll();
    void RegenerateShields(float dt);
    void FaceBloodImageToCamera();
    void PlaySuppressedVoice();
    void ScheduleWeaponDrop();

    std::string bodyColliderName_;
    std::string bloodImageName_;
    std::string deathSoundPath_;
    sf::Ref<sf::Transform> playerCamera_;
    sf::ComponentRoster<Health>::Entry rosterEntry_{this};  // the bot looks for every enemy's health each frame
};
