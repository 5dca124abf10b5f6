#pragma once
// The trigger of a firearm (on a Weapon's object). While the player's Attack is active and the
// weapon is ready, an automatic weapon fires at its fire rate and a semi-automatic one once per
// press. One shot asks the projectile factory for exactly one projectile with damage = the
// projectile count (the count is the weapon's damage per shot), tells it its source with the
// message "SetSource", scales it and turns it by the spread. Without a factory the shot is a
// plain ray that damages the DamageHandler it hits, so the framework also works on its own.
// Each shot takes one round from the weapon's Reloader (when it has one).
#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/fps/FpsSoundComponent.h"
#include "platform/fps/HookList.h"
#include "platform/fps/ProjectileRequest.h"
#include "platform/fps/SourceMessage.h"

namespace sf::fps {

class PlayerEventHandler;
class Weapon;

enum class FiringType { Semi, Automatic };

class Shooter : public FpsSoundComponent {
public:
    FiringType firingType = FiringType::Semi;
    float fireRate = 5.0f;  // shots per second
    std::string projectileTemplate;
    int projectileCount = 1;
    float projectileScale = 1.0f;
    float projectileSpread = 0.0f;  // degrees
    bool creditRootObject = true;   // the shot is credited to the root object (the player)
    std::string firePositionName = "FirePosition";
    std::string fireSound;
    std::string muzzleFlashTemplate;
    float muzzleFlashTime = 0.05f;
    float recoilPitch = 1.0f;  // camera kick per shot, degrees
    float recoilYaw = 0.0f;
    float viewKick = 0.04f;    // view-model kick back per shot, metres
    float viewKickRecovery = 12.0f;
    float hitscanRange = 200.0f;
    int hitscanMask;

    Shooter();

    // Creates the shot's projectile; set by the game (its pooled bullets and grenades).
    static inline std::function<GameObject*(const ProjectileRequest&)> projectileFactory;

    // One shot when the weapon may fire now (ready, rate, a round loaded); false otherwise.
    bool TryFire();
    // One shot from the fire position, no checks and no round taken.
    void Fire();
    // One shot from elsewhere (a melee swing fires from the eyes).
    void FireFrom(const Vector3& position, const Quaternion& rotation);

    Transform* FirePosition() const;
    // The object credited with the shot.
    GameObject* CreditedObject() const;
    // How far the view model is kicked back now, in metres (the renderer reads it).
    float ViewModelKick() const { return kick_; }
    float LastShotTime() const { return lastShot_; }

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Hitscan(const Vector3& position, const Quaternion& rotation);
    void ShowMuzzleFlash();
    Quaternion Spread(const Quaternion& rotation) const;

    Weapon* weapon_ = nullptr;
    PlayerEventHandler* hub_ = nullptr;
    std::shared_ptr<AudioClip> fireClip_;
    float lastShot_ = -1e9f;
    float kick_ = 0.0f;
    unsigned firedForPress_ = 0;
    HookToken attackStart_ = 0;
};

}  // namespace sf::fps
