#include "platform/ragdoll/RagdollController.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/RigAnimator.h"

namespace sf::ragdoll {

namespace {
// A hit point further than this from the struck bone is not where the bone was hit (an attacker
// that gave no point): the push then goes through the bone itself.
constexpr float kMaxPushLever = 1.0f;
}  // namespace

void RagdollController::Attach(RigAnimator* animator, const std::vector<BodyPartMarker*>& bones) {
    animator_ = animator;
    bones_.clear();
    for (BodyPartMarker* b : bones) {
        bones_.emplace_back(b);
        if (b) b->SetController(this);
    }
}

BodyPartMarker* RagdollController::Bone(int bodyPart) const {
    if (bodyPart < 0 || bodyPart >= static_cast<int>(bones_.size())) return nullptr;
    return bones_[bodyPart].Get();
}

void RagdollController::Enter(RagdollState state) {
    state_ = state;
    elapsed_ = 0.0f;
    transitionAnnounced_ = false;
}

void RagdollController::HitReaction(int bone, const Vector3& force, const Vector3& point) {
    BodyPartMarker* marker = Bone(bone);
    if (!marker) {
        log::Warning("Ragdoll hit on unknown bone " + std::to_string(bone));
        return;
    }
    const RagdollHit hit{bone, force, point, false};
    if (state_ == RagdollState::FullRagdoll) {
        Push(*marker, force, point);
    } else {
        if (RigAnimator* animator = animator_.Get()) {
            const float degrees = std::clamp(glm::length(force) * flinchDegreesPerForce, 5.0f, maxFlinchDegrees);
            animator->Flinch(bone, force, degrees, hitReactionTime);
        }
        Enter(RagdollState::HitReaction);
    }
    if (onHit) onHit(*marker, hit);
}

void RagdollController::StartFullRagdoll(int bone, const Vector3& force, const Vector3& point) {
    BodyPartMarker* marker = Bone(bone);
    if (state_ != RagdollState::FullRagdoll) {
        Enter(RagdollState::FullRagdoll);
        if (RigAnimator* animator = animator_.Get()) animator->SetDriving(false);
        SetKinematic(false);
        // The bodies turn dynamic in the world now, so the push below lands on free bodies.
        Physics::SyncTransforms();
    }
    if (!marker) return;
    Push(*marker, force, point);
    if (onHit) onHit(*marker, RagdollHit{bone, force, point, true});
}

void RagdollController::StartGettingUp() {
    if (state_ != RagdollState::FullRagdoll) return;
    BodyPartMarker* hips = Bone(0);
    RigAnimator* animator = animator_.Get();
    if (!hips || !animator) return;

    // Stand up where the hips lie: move the character there without moving the bodies, then ease
    // the bones from their lying pose into the animation.
    std::vector<std::pair<Vector3, Quaternion>> world;
    for (const auto& b : bones_)
        world.emplace_back(b ? b->transform()->Position() : Vector3{}, b ? b->transform()->Rotation() : Identity());
    SetKinematic(true);
    Transform* root = transform();
    const Vector3 hipsAt = hips->transform()->Position();
    root->SetPosition({hipsAt.x, root->Position().y, hipsAt.z});
    for (size_t i = 0; i < bones_.size(); ++i)
        if (BodyPartMarker* b = bones_[i].Get()) b->transform()->SetPositionAndRotation(world[i].first, world[i].second);

    animator->BlendFrom(animator->CurrentPose(), getUpTime);
    animator->SetDriving(true);
    Enter(RagdollState::GettingUp);
    if (onTransitionStart) onTransitionStart(RagdollState::GettingUp);
}

void RagdollController::Update() {
    elapsed_ += Time::deltaTime();
    if (state_ == RagdollState::HitReaction) {
        if (!transitionAnnounced_ && elapsed_ >= hitReactionTime * 0.5f) {
            transitionAnnounced_ = true;
            if (onTransitionStart) onTransitionStart(RagdollState::Animated);
        }
        if (elapsed_ >= hitReactionTime) {
            Enter(RagdollState::Animated);
            if (onLastEventEnd) onLastEventEnd();
        }
    } else if (state_ == RagdollState::GettingUp && elapsed_ >= getUpTime) {
        Enter(RagdollState::Animated);
        if (onLastEventEnd) onLastEventEnd();
    }
}

void RagdollController::SetKinematic(bool kinematic) {
    for (const auto& b : bones_) {
        Rigidbody* body = b ? b->body() : nullptr;
        if (!body) continue;
        body->SetIsKinematic(kinematic);
        if (!kinematic) {
            body->SetVelocity(vec::Zero);
            body->SetAngularVelocity(vec::Zero);
            body->WakeUp();
        }
    }
}

void RagdollController::Push(BodyPartMarker& bone, const Vector3& force, const Vector3& point) {
    Rigidbody* body = bone.body();
    if (!body || body->isKinematic() || body->mass() <= 0) return;
    // The attacker's push acts for one physics step; a bullet's push is capped so a body is
    // thrown, not launched.
    Vector3 dv = force * Time::fixedDeltaTime() / body->mass();
    const float speed = glm::length(dv);
    if (speed > maxPushSpeed) dv *= maxPushSpeed / speed;
    const Vector3 at = Distance(point, bone.transform()->Position()) <= kMaxPushLever ? point : bone.transform()->Position();
    body->AddForceAtPosition(dv * body->mass(), at, ForceMode::Impulse);
}

}  // namespace sf::ragdoll
