#pragma once
// The autoplay bot: plays a level through the player's own touch input, like a player with a
// phone. It sees only what the camera shows, reacts after a human delay, turns the view at a
// thumb's speed, aims with an error that settles, fires bursts when the cross-hair is on or
// near the enemy, reloads, picks weapons and pick-ups, throws a grenade now and then, moves
// between cover, strafes when hit and explores when it sees nobody.
#include <memory>
#include <optional>
#include <string>

#include "autoplay/Arsenal.h"
#include "autoplay/BotTuning.h"
#include "autoplay/CoverChooser.h"
#include "autoplay/EnemySight.h"
#include "autoplay/HumanAim.h"
#include "autoplay/PathWalker.h"
#include "autoplay/PickUpSight.h"
#include "autoplay/TouchFinger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf::fps {
class FirstPersonController;
class PlayerEventHandler;
class WeaponHandler;
}  // namespace sf::fps

namespace sf::autoplay {

class Bot : public Component {
public:
    BotTuning tuning;

    Bot();
    ~Bot() override;

    // Plays through a virtual game controller instead of the touch controls from now on; false
    // (and the touch controls kept) when no controller can be attached.
    bool PlayWithController();
    const EnemySight& sight() const { return sight_; }

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Grenading { None, Switching, Throwing, Back };

    bool FindParts();
    Vector2 View() const;
    void ReadHud();
    void Fight(const KnownEnemy& target, Vector2 view, float dt);
    void Search(Vector2 view, float dt);
    void LookToward(Vector2 view, Vector2 wanted, float rate, float dt);
    bool CrossHairOn(const KnownEnemy& target, const Vector3& point) const;
    bool ShellLandsClear(const OwnedWeapon& launcher, const Vector3& point) const;
    void Trigger(bool onTarget, bool mayFire);
    void ReleaseTrigger();
    void ManageWeapons(const KnownEnemy* target);
    void SwitchTo(int index);
    void ManageReload(bool safe);
    bool MaybeGrenade(Vector2 view, float dt);
    void PlanMove(const KnownEnemy* target);
    void Explore();
    bool LowOnRounds() const;
    void Walk(float dt, const KnownEnemy* target);
    Vector3 Feet() const;

    std::unique_ptr<Thumbs> thumbs_;
    EnemySight sight_;
    HumanAim aim_;
    Arsenal arsenal_;
    PathWalker walker_;
    CoverChooser covers_;
    PickUpSight pickUps_;

    Ref<fps::PlayerEventHandler> hub_;
    Ref<fps::FirstPersonController> body_;
    Ref<fps::WeaponHandler> weapons_;

    Ref<GameObject> target_;
    bool aimHead_ = false;
    float offTargetSince_ = 0.0f;
    bool firing_ = false;
    float burstEnd_ = 0.0f;
    float nextBurst_ = 0.0f;
    float nextSwitchTap_ = 0.0f;
    float nextReloadTap_ = 0.0f;

    Grenading grenading_ = Grenading::None;
    float grenadeDeadline_ = 0.0f;
    float nextGrenade_ = 0.0f;
    Vector3 grenadeAt_{0, 0, 0};
    Vector3 keepClearOf_{0, 0, 0};
    float keepClearUntil_ = 0.0f;

    enum class Errand { None, Cover, Approach, Explore, PickUp } errand_ = Errand::None;
    float nextCoverThink_ = 0.0f;
    Vector3 lastCover_{1e9f, 0, 0};
    float strafeSign_ = 1.0f;
    float nextStrafeSwitch_ = 0.0f;
    bool hurry_ = false;
    float nextHudRead_ = 0.0f;
};

enum class BotHands { Touch, Controller };

// Puts the bot on the player (what --bot does), playing the touch controls or a game
// controller; does nothing when it already plays.
void AttachBot(GameObject* player, BotHands hands = BotHands::Touch);
// Takes the bot off the player again; its fingers leave the screen.
void DetachBot(GameObject* player);

}  // namespace sf::autoplay
