/*
 * Turns speed, aim, crouch and flinches into bone transforms. Update first advances the clocks and
 * weights, then Apply writes what ComputePose returns: local rotations chained from parent to
 * child, with flinches and any blend from a saved pose on top. Setup must come first, because
 * parents, offsets and bones are matched by index. With driving off, Update still advances the
 * timers but leaves the bones untouched.
 */
#include "platform/ragdoll/RigAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ragdoll/BodyPart.h"

namespace sf::ragdoll {

namespace {

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

Quaternion Pitch(float degrees) { return Euler(degrees, 0, 0); }

}  // namespace

void RigAnimator::Setup(const RagdollRig& rig, std::vector<Transform*> bones, float heightScale) {
    parents_.clear();
    offsets_.clear();
    bones_.clear();
    for (const auto& b : rig.bones) {
        parents_.push_back(b.parent);
        offsets_.push_back(b.offset);
    }
    for (Transform* t : bones) bones_.emplace_back(t);
    // The first bone's parent stands for the space of the whole rig, so all bones must be its
    // direct children.
    rigSpace_ = bones.empty() ? nullptr : bones.front()->Parent();
    scale_ = heightScale;
}

void RigAnimator::Flinch(int bodyPart, const Vector3& worldDirection, float degrees, float duration) {
    Vector3 dir = rigSpace_ ? rigSpace_->InverseTransformDirection(worldDirection) : worldDirection;
    // Only the level part of the push counts. A push along +Z gives up x forward = +X, and a
    // positive turn about +X tips the bone's top toward +Z.
    dir.y = 0;
    // Tilting "up" toward the push: the axis is up x direction.
    const Vector3 axis = SafeNormalize(glm::cross(vec::Up, SafeNormalize(dir, vec::Forward)), vec::Right);
    // Flinches add up rather than replace each other. The minimum duration keeps FlinchOf from
    // dividing by zero.
    flinches_.push_back({bodyPart, axis, degrees, 0.0f, std::max(duration, 0.05f)});
}

void RigAnimator::BlendFrom(std::vector<BonePose> from, float duration) {
    blendFrom_ = std::move(from);
    blendElapsed_ = 0.0f;
    blendDuration_ = std::max(duration, 0.01f);
}

void RigAnimator::Update() {
    const float dt = Time::deltaTime();
    clock_ += dt;
    // One full cycle per stride: 1.4 m/s at scale 1 takes one second. Wrapping at two pi keeps the
    // phase small, so it loses no precision over time.
    phase_ = std::fmod(phase_ + speed_ / (strideLength * scale_) * glm::two_pi<float>() * dt, glm::two_pi<float>());
    // At a blend rate of 4 a full change takes a quarter of a second.
    aim_ = MoveTowards({aim_, 0, 0}, {aimTarget_ ? 1.0f : 0.0f, 0, 0}, blendRate * dt).x;
    crouch_ = MoveTowards({crouch_, 0, 0}, {crouchTarget_ ? 1.0f : 0.0f, 0, 0}, blendRate * dt).x;
    for (auto& f : flinches_) f.elapsed += dt;
    // Dropping finished flinches before the pose is computed keeps elapsed / duration below 1 in
    // FlinchOf.
    std::erase_if(flinches_, [](const Flinching& f) { return f.elapsed >= f.duration; });
    if (!blendFrom_.empty()) {
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_) blendFrom_.clear();
    }
    if (driving_) Apply();
}

std::vector<Quaternion> RigAnimator::LocalRotations() const {
    std::vector<Quaternion> local(parents_.size(), Identity());
    // The code below writes to fixed body-part indices, so a rig with fewer bones gets no animated
    // rotations.
    if (local.size() < static_cast<size_t>(kBodyPartCount)) return local;

    // Reaches 1 at 1.6 m/s and stops growing at 1.92 m/s; a negative speed counts as standing.
    const float walk = Clamp(speed_ / 1.6f, 0.0f, 1.2f);
    const float s = std::sin(phase_);
    const float c = std::cos(phase_);
    const float stand = 1.0f - crouch_;
    const float relaxed = 1.0f - aim_;
    const float hipsPitch = 8.0f * crouch_;
    const float chestPitch = 1.5f * std::sin(clock_ * 1.7f) + 12.0f * crouch_ + 4.0f * aim_;

    local[Spine] = Pitch(hipsPitch);
    local[Chest] = Pitch(chestPitch);
    local[Head] = Pitch(-0.8f * (hipsPitch + chestPitch));  // keeps the eyes level
    // Arms swing against the legs while walking; the aim pose holds a rifle at the shoulder.
    local[LeftShoulder] = Euler(relaxed * 20.0f * walk * s - aim_ * 70.0f, aim_ * 25.0f, 0);
    local[RightShoulder] = Euler(-relaxed * 20.0f * walk * s - aim_ * 85.0f, -aim_ * 10.0f, 0);
    local[LeftElbow] = Pitch(relaxed * (-10.0f - 15.0f * walk) - aim_ * 45.0f);
    local[RightElbow] = Pitch(relaxed * (-10.0f - 15.0f * walk) - aim_ * 20.0f);
    // Legs: a forward swing is a negative pitch, a knee folds with a positive one.
    local[LeftHip] = Pitch(-stand * 25.0f * walk * s - crouch_ * 85.0f);
    local[RightHip] = Pitch(stand * 25.0f * walk * s - crouch_ * 85.0f);
    // The cosine is positive while this thigh swings forward, so the knee folds on that half of
    // the cycle and stays straight on the way back. The right knee uses the other half.
    local[LeftKnee] = Pitch(stand * 35.0f * walk * std::max(0.0f, c) + crouch_ * 115.0f);
    local[RightKnee] = Pitch(stand * 35.0f * walk * std::max(0.0f, -c) + crouch_ * 115.0f);
    return local;
}

// Sums the flinches that touch this bone. A 25 degree hit on an arm also turns the chest by 15 and
// the head by 10.
Quaternion RigAnimator::FlinchOf(int bodyPart) const {
    Quaternion q = Identity();
    for (const auto& f : flinches_) {
        float weight = 0.0f;
        if (bodyPart == f.bodyPart) weight = 1.0f;
        else if (bodyPart == Chest) weight = 0.6f;
        else if (bodyPart == Head) weight = 0.4f;
        if (weight == 0.0f) continue;
        const float t = f.elapsed / f.duration;
        // Rises over the first fifth and eases out over the rest: a 0.4 s flinch peaks at 0.08 s.
        const float envelope = t < 0.2f ? t / 0.2f : 1.0f - SmoothStep((t - 0.2f) / 0.8f);
        q = glm::angleAxis(glm::radians(f.degrees * weight * envelope), f.axis) * q;
    }
    return q;
}

std::vector<BonePose> RigAnimator::ComputePose() const {
    const auto local = LocalRotations();
    std::vector<BonePose> pose(parents_.size());
    const float bob = -0.025f * Clamp(speed_ / 1.6f, 0.0f, 1.2f) * std::abs(std::cos(phase_)) * (1.0f - crouch_);
    for (size_t i = 0; i < pose.size(); ++i) {
        // The parent's pose is read from this same array, so it must already have been computed.
        const int p = parents_[i];
        if (p < 0) {
            pose[i].position = offsets_[i] + Vector3(0, (bob - crouchDrop * crouch_) * scale_, 0);
            pose[i].rotation = FlinchOf(static_cast<int>(i)) * local[i];
        } else {
            pose[i].position = pose[p].position + pose[p].rotation * offsets_[i];
            // The flinch axis is in rig space, so its turn goes to the left of the parent's
            // rotation; on the right it would be taken in the bone's own axes.
            pose[i].rotation = FlinchOf(static_cast<int>(i)) * pose[p].rotation * local[i];
        }
    }
    // A saved pose with a different bone count is ignored, and the animation shows at once.
    if (!blendFrom_.empty() && blendFrom_.size() == pose.size()) {
        const float w = SmoothStep(blendElapsed_ / blendDuration_);
        for (size_t i = 0; i < pose.size(); ++i) {
            pose[i].position = glm::mix(blendFrom_[i].position, pose[i].position, w);
            pose[i].rotation = glm::slerp(blendFrom_[i].rotation, pose[i].rotation, w);
        }
    }
    return pose;
}

// Local transforms are rig-space poses here, so the result can go straight to BlendFrom. A
// destroyed bone keeps its place with a default pose, which holds the indices in step.
std::vector<BonePose> RigAnimator::CurrentPose() const {
    std::vector<BonePose> pose(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i)
        if (Transform* t = bones_[i].Get()) pose[i] = {t->LocalPosition(), t->LocalRotation()};
    return pose;
}

void RigAnimator::Apply() {
    const auto pose = ComputePose();
    for (size_t i = 0; i < pose.size() && i < bones_.size(); ++i) {
        Transform* t = bones_[i].Get();
        if (!t) continue;
        t->SetLocalPosition(pose[i].position);
        t->SetLocalRotation(pose[i].rotation);
    }
}

}  // namespace sf::ragdoll
