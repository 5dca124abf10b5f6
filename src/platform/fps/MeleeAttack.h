#pragma once
// A melee weapon's swing (on a Weapon's object). While the player's Attack is active and the
// weapon is ready a swing starts; at its impact moment the swing strikes, and the next swing can
// start once swingTime has passed. The strike is the onImpact hook when the game sets one,
// else a ray of `range` from the player's eyes on `shootLayer` that damages the DamageHandler
// it hits. `shootLayer2` is a second mask kept for the game's own strike.
#include <functional>
#include <string>

#include "platform/engine/physics/RaycastHit.h"
#include "platform/fps/FpsSoundComponent.h"

namespace sf::fps {

class PlayerEventHandler;
class Weapon;

class MeleeAttack : public FpsSoundComponent {
public:
    float swingTime = 0.6f;
    float impactTime = 0.25f;  // seconds into the swing
    float range = 2.0f;
    float damage = 25.0f;
    int shootLayer;
    int shootLayer2;
    float recoilPitch = 2.0f;
    std::string swingSound;

    MeleeAttack();

    // Replaces the default strike for every melee weapon.
    static inline std::function<void(MeleeAttack&)> onImpact;

    bool TryStartSwing();
    bool IsSwinging() const { return swinging_; }
    // The eye ray: from the player's camera along its forward direction.
    void EyeRay(Vector3& origin, Vector3& direction) const;
    // What a strike that hit does on the framework's side: the weapon's Shooter (if any) fires
    // from the eyes and the view kicks.
    void ApplyFrameworkHit(const RaycastHit& hit);
    // The default strike; answers whether it hit.
    bool DefaultImpact();

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Weapon* weapon_ = nullptr;
    PlayerEventHandler* hub_ = nullptr;
    std::shared_ptr<AudioClip> swingClip_;
    bool swinging_ = false;
    bool struck_ = false;
    float swingStart_ = 0.0f;
};

}  // namespace sf::fps
