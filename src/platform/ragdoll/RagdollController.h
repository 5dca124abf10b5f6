#pragma once
// One per character: switches its rig between animation, hit reactions, full ragdoll and getting
// up, and tells the character's scripts through three hooks:
//   onHit             a bone was struck (hit reaction or the fall into full ragdoll);
//   onTransitionStart the body starts easing back toward the animation (the state it heads for);
//   onLastEventEnd    the last hit reaction or getting up has ended: back to plain animation.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ragdoll/RagdollState.h"

namespace sf::ragdoll {

class BodyPartMarker;
class RigAnimator;

struct RagdollHit {
    int bodyPart = 0;
    Vector3 force{0, 0, 0};  // the attacker's push, as a force over one physics step
    Vector3 point{0, 0, 0};
    bool fullRagdoll = false;
};

class RagdollController : public Component {
public:
    float hitReactionTime = 0.4f;  // seconds from a hit until the animation has the body again
    float getUpTime = 1.0f;
    float maxFlinchDegrees = 25.0f;
    float flinchDegreesPerForce = 0.01f;  // a bullet's 3000 gives the full flinch
    float maxPushSpeed = 7.0f;  // the struck bone's speed change is capped here (m/s)

    std::function<void(BodyPartMarker& bone, const RagdollHit& hit)> onHit;
    std::function<void(RagdollState heading)> onTransitionStart;
    std::function<void()> onLastEventEnd;

    RagdollState State() const { return state_; }
    bool IsFullRagdoll() const { return state_ == RagdollState::FullRagdoll; }
    bool IsGettingUp() const { return state_ == RagdollState::GettingUp; }

    // `bone` is the struck bone's body-part code. A hit on a full ragdoll only pushes that bone.
    void HitReaction(int bone, const Vector3& force, const Vector3& point);
    void StartFullRagdoll(int bone, const Vector3& force, const Vector3& point);
    // From full ragdoll: stands the character up where its hips lie.
    void StartGettingUp();

    // Bones by body-part code (empty entries once destroyed).
    BodyPartMarker* Bone(int bodyPart) const;
    const std::vector<Ref<BodyPartMarker>>& Bones() const { return bones_; }
    RigAnimator* Animator() const { return animator_.Get(); }
    // The rig builder hands over the bones and the animation.
    void Attach(RigAnimator* animator, const std::vector<BodyPartMarker*>& bones);

protected:
    void Update() override;

private:
    void SetKinematic(bool kinematic);
    void Push(BodyPartMarker& bone, const Vector3& force, const Vector3& point);
    void Enter(RagdollState state);

    RagdollState state_ = RagdollState::Animated;
    float elapsed_ = 0.0f;
    bool transitionAnnounced_ = false;
    Ref<RigAnimator> animator_;
    std::vector<Ref<BodyPartMarker>> bones_;
};

}  // namespace sf::ragdoll
