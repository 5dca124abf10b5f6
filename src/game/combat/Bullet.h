#pragma once
// One shot, the player's or an enemy soldier's, taken from the level's pool by the bullet
// factory. It decides what it hits once, with a single ray at launch, hands the damage on
// (an enemy's Health or the player's damage handler) and shows a pooled impact effect; the
// visible bullet then flies on as a physics body only for show until its life time is up.
// In howitzer mode the ray only finds the target point and a launcher shell flies there.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/casthit.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/RaycastHit.h"

namespace sf {
class Collider;
}

class Bullet : public sf::Component {
public:
    // The soldiers' movement capsules: shots pass them to reach the bones inside.
    static constexpr const char* kEnemyTag = "Enemy";
    // Bones of an object whose root is named like this show no blood (the player's own body).
    static constexpr const char* kPlayerRootName = "Player";
    // The engine's name for the empty layer mask.
    static constexpr const char* kNothingLayerName = "Nothing";
    static constexpr float kArmedLifeTime = 2.5f;
    static constexpr float kAimJitter = 0.015f;
    static constexpr float kMinForwardDot = 0.5f;
    static constexpr float kMinRayLength = 2.0f;
    static constexpr float kTracerSeconds = 1.0f;

    // --- template settings ---
    std::string ParticleHit;  // impact effect template; in howitzer mode the shell template
    bool ParticleSticky = false;
    std::int32_t Damage = 10;  // only its sign takes part in the damage rule
    float MuzzleVelocity = 790.0f;
    float LifeTime = 1.5f;
    std::int32_t HitForce = 3000;
    std::int32_t HitCountMax = 10;
    bool DestroyWhenHit = true;
    float FirstRaylength = 60.0f;
    float DetectorLength = 2000.0f;
    int WalkThru = 0;  // layer mask; every layer (-1) means the framework's walk-through mask
    std::vector<std::string> IgnoreTag{"Player"};
    std::vector<std::string> DestroyerTag{"scene"};
    std::string lineRenderer;  // tracer template; empty for none
    bool isHowitzer = false;
    float hitColliderParticleDuration = 2.0f;

    // --- the shot ---
    bool isNeedHided = false;
    bool firsthited = false;
    std::int32_t ignoreWalkThru = 0;
    sf::Vector3 initialPosition{0, 0, 0};
    sf::Vector3 initialVelocity{0, 0, 0};
    sf::Vector3 initialDirection{0, 0, 1};
    std::vector<sf::Ref<sf::Collider>> hittedList;
    float bulletDamage = 1.0f;
    sf::Ref<sf::Transform> m_Source;
    sf::Vector3 firePosition{0, 0, 0};
    std::int32_t hitcount = 0;

    // Called by the factory in this order on a freshly placed bullet.
    void Clear();
    void Arm(float damage);
    void SetSource(sf::Transform* source);
    void Launch();
    // The launch ray; answers whether it hit.
    bool RayShoot();

    // The damage of a shot of `bulletDamage` on a bone with `multiplier`: the bone's multiplier
    // counts only when `baseDamage` x multiplier is positive.
    static float DamageFor(float bulletDamage, std::int32_t baseDamage, float multiplier);

protected:
    void Load(const sf::Fields& f) override;
    bool OnMessage(std::string_view name, const std::any& argument) override;

private:
    std::vector<casthit> Candidates(const std::vector<sf::RaycastHit>& hits);
    void HitNearest(const sf::RaycastHit& hit);
    void LaunchShell(const sf::RaycastHit& hit);
    // Answers the impact effect taken from the pool, if any.
    sf::GameObject* HitBodyPart(const sf::RaycastHit& hit);
    void ShowTracer(const sf::Vector3& origin, const sf::Vector3& end);
    void ReturnToPool();
    sf::Routine ReturnAfterLifeTime();
    bool IsIgnoredTag(const std::string& tag) const;
};
