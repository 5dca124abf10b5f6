#pragma once
// An enemy soldier's mind. Before it knows about the player it follows its idle behaviour;
// it notices the player by sight (a view cone, a range and a clear line: never through walls),
// by hearing a shot, or by being hurt. After a short reaction time it engages: it takes a firing
// position (a free cover point that hides it crouched and lets it fire standing, or an open spot
// with a view of the player), crouches and peeks from cover, strafes in the open, flanks a player
// who stays in one place, dodges after being hurt when it decides to, and advances when it has
// not seen the player for a while. It fires only with a clear line to the player.
//
// The character's other parts are found on its object and children: the navigation agent, the
// gun (SoldierGun), the rig's animation and ragdoll, the voice.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/ragdoll/RigSettings.h"
#include "platform/soldier/IdleBehaviour.h"

namespace sf {
class NavMeshAgent;
}

namespace sf::ragdoll {
class RagdollController;
class RigAnimator;
}  // namespace sf::ragdoll

namespace sf::soldier {

class CoverPoint;
class SoldierGun;
class SoldierVoice;

class SoldierAI : public Component {
public:
    enum class Tactic { Idle, Reacting, Moving, InCover, Strafing, Dodging, Advancing };

    // Takes a dead soldier's body away instead of destroying it (a pool); answers true when it did.
    static inline std::function<bool(GameObject* body)> bodyRemovalHook;

    // --- awareness ---
    float sightRange = 40.0f;
    float sightAngle = 110.0f;  // the whole view cone, degrees
    float hearingRadius = 30.0f;  // for a shot of loudness 1
    float reactionTimeMin = 0.4f;
    float reactionTimeMax = 0.8f;
    float eyeHeight = 1.6f;  // used when the soldier has no head bone
    int sightMask = kDefaultRaycastLayers & ~LayerMask::Bit(ragdoll::kDefaultBoneLayer);
    // --- idle ---
    int idleBehaviour = Stand;
    std::vector<Vector3> patrolPoints;
    float wanderRadius = 10.0f;
    float idlePause = 2.0f;
    // Soldiers sent into a fight do not idle forever: after searchAfter seconds without finding
    // the player they head for the area the player was last reported in (within searchSpread),
    // as a squad told over the radio would. A negative searchAfter keeps them idle.
    float searchAfter = 8.0f;
    float searchSpread = 8.0f;
    float searchInterval = 6.0f;
    // --- moving ---
    float walkSpeed = 1.6f;
    float runSpeed = 3.8f;
    float dodgeSpeed = 6.0f;
    float turnSpeed = 360.0f;  // degrees per second while engaged
    // --- engaging ---
    float minEngageDistance = 6.0f;
    float maxEngageDistance = 25.0f;
    float coverSearchRadius = 20.0f;
    float strafeDistance = 2.5f;
    float hideTime = 1.5f;   // in cover: crouched this long (varied by a third), then peeks
    float peekTime = 2.0f;
    float flankAfter = 6.0f;  // a player who stays within campRadius this long gets flanked
    float campRadius = 2.5f;
    float flankAngle = 60.0f;  // degrees around the player a flanking position must lie
    float advanceAfter = 5.0f;  // seconds without sight of the player before closing in
    float dodgeChance = 0.3f;
    float dodgeDistance = 2.5f;
    float dodgeCooldown = 2.0f;
    bool canFireFromCover = true;
    float removeBodyDelay = 4.0f;

    // --- what the game calls ---
    void MakeAwareOfPlayer();
    bool ShouldDodge();
    void Dodge();
    void SetFireFromCover(bool canFire) { canFireFromCover = canFire; }
    bool HasCover() const { return cover_.Get() != nullptr; }
    void StopAI();
    bool IsStopped() const { return stopped_; }
    // Stops for good and removes the body after removeBodyDelay.
    void Die();
    void SetIdleBehaviour(int behaviour);
    int IdleBehaviour() const { return idleBehaviour; }
    // A shot was fired at `position`; soldiers within hearingRadius x loudness become aware.
    static void ReportShot(const Vector3& position, float loudness = 1.0f);

    // --- state, for the game and tests ---
    bool IsAware() const { return aware_; }
    bool SeesPlayer() const { return seesPlayer_; }
    Tactic CurrentTactic() const { return tactic_; }
    bool IsPeeking() const { return tactic_ == Tactic::InCover && peeking_; }
    CoverPoint* Cover() const { return cover_.Get(); }
    GameObject* Player() const { return player_.Get(); }

protected:
    void Load(const Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool OnMessage(std::string_view name, const std::any& argument) override;

private:
    void FindParts();
    void FindPlayer();
    void Sense();
    bool CanSee(GameObject& player) const;
    Vector3 Eye() const;
    void BecomeAware(const Vector3& lastKnown);

    void RunIdle(float dt);
    void NextPatrolPoint();
    bool Search();
    void NextWanderPoint();

    void Engage(float dt);
    void WatchForCamping(const Vector3& playerAt);
    void RunCover(float dt);
    void RunStrafe();
    bool ChoosePosition(bool flank);
    bool ChooseCover(const Vector3& chest, bool flank);
    bool ChooseOpenSpot(const Vector3& chest, bool flank);
    bool OnFlankSide(const Vector3& spot, const Vector3& playerAt) const;
    void Advance();
    void ReleaseCover();

    void SetTactic(Tactic tactic);
    bool MoveTo(const Vector3& point, float speed);
    bool Arrived() const;
    void Halt();
    void FacePlayer(float dt);
    void DriveGunAndBody();
    Routine RemoveBodyLater();
    void DropGunWithBody();

    Ref<NavMeshAgent> agent_;
    Ref<SoldierGun> gun_;
    Ref<SoldierVoice> voice_;
    Ref<ragdoll::RigAnimator> animator_;
    Ref<ragdoll::RagdollController> ragdoll_;
    Ref<GameObject> player_;
    Ref<CoverPoint> cover_;

    Tactic tactic_ = Tactic::Idle;
    float tacticSince_ = 0.0f;
    bool stopped_ = false;
    bool dead_ = false;
    bool aware_ = false;
    bool seesPlayer_ = false;
    float reactionEnds_ = 0.0f;
    float lastSeenTime_ = 0.0f;
    Vector3 lastKnownPosition_{0, 0, 0};
    Vector3 home_{0, 0, 0};
    float homeYaw_ = 0.0f;
    float idleWaitUntil_ = 0.0f;
    bool idleWalking_ = false;
    float idleSince_ = 0.0f;
    float nextSearch_ = 0.0f;
    size_t patrolIndex_ = 0;
    bool peeking_ = false;
    bool peekSawPlayer_ = false;
    float coverPhaseEnds_ = 0.0f;
    float strafeWaitUntil_ = 0.0f;
    float dodgeEnds_ = 0.0f;
    float lastDodgeTime_ = -1e9f;
    Vector3 campAnchor_{0, 0, 0};
    float campSince_ = 0.0f;
    float nextPlayerSearch_ = 0.0f;
};

}  // namespace sf::soldier
