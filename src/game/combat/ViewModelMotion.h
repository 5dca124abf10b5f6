#pragma once
// Moves the weapon model in the player's hands (a child of the weapon's object, drawn on the
// first-person layer) from what the framework's weapon is doing: kicked back and up by each
// shot, dipped and tilted while reloading, dropped below the view and raised while being taken
// out, thrust forward by a melee swing, and bobbing a little while the player walks. A child
// named by `flashName` (the muzzle flash model) is shown for `flashTime` after each shot.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class GameObject;
namespace fps {
class FirstPersonController;
class MeleeAttack;
class Reloader;
class Shooter;
class Weapon;
class WeaponHandler;
}  // namespace fps
}  // namespace sf

class ViewModelMotion : public sf::Component {
public:
    float kickPitch = 120.0f;     // degrees of muzzle climb per metre of the shooter's kick
    float reloadDip = 0.08f;      // metres down at the bottom of a reload
    float reloadTilt = 25.0f;     // degrees rolled and pitched down while reloading
    float reloadBlendRate = 6.0f; // reload weight change per second
    float switchDrop = 0.3f;      // metres below the rest pose when taking the weapon out starts
    float swingReach = 0.12f;     // metres thrust forward at the peak of a melee swing
    float swingTime = 0.3f;       // seconds of the swing motion
    float bobAmount = 0.012f;     // metres of walk bob at full walking speed
    float bobStride = 1.6f;       // metres walked per bob cycle
    float bobFullSpeed = 4.0f;    // walking speed at which the bob is full, metres per second
    std::string flashName = "Flash";
    float flashTime = 0.05f;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float SwitchProgress() const;
    float SwingWeight();
    sf::Vector3 Bob(float dt);
    void UpdateFlash();

    sf::Vector3 restPosition_{0, 0, 0};
    sf::Quaternion restRotation_{1, 0, 0, 0};
    sf::Ref<sf::fps::Shooter> shooter_;
    sf::Ref<sf::fps::Reloader> reloader_;
    sf::Ref<sf::fps::MeleeAttack> melee_;
    sf::Ref<sf::fps::Weapon> weapon_;
    sf::Ref<sf::fps::WeaponHandler> handler_;
    sf::Ref<sf::fps::FirstPersonController> body_;
    sf::Ref<sf::GameObject> flash_;
    float reload_ = 0.0f;
    float bobPhase_ = 0.0f;
    float bobWeight_ = 0.0f;
    float swingStart_ = -1e9f;
    bool wasSwinging_ = false;
    float lastShot_ = -1e9f;
};
