#pragma once
// The rig's small procedural animation: standing and breathing, a walk cycle that follows the
// character's speed, an aiming pose, a crouched (cover) pose and short flinches. It writes the
// bone transforms every frame, so the colliders that shots test are where the body is drawn.
// Poses are in the rig's space: the bones are children of one rig object under the character.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ragdoll/RagdollRig.h"

namespace sf::ragdoll {

struct BonePose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
};

class RigAnimator : public Component {
public:
    float strideLength = 1.4f;  // metres per walk cycle (two steps), at the reference height
    float blendRate = 4.0f;     // aim and crouch weights change by at most this per second
    float crouchDrop = 0.45f;   // how far the hips sink when crouched, at the reference height

    // Takes the rig's bones (by body-part code) and their rest layout.
    void Setup(const RagdollRig& rig, std::vector<Transform*> bones, float heightScale);

    void SetSpeed(float metresPerSecond) { speed_ = metresPerSecond; }
    float Speed() const { return speed_; }
    void SetAiming(bool aiming) { aimTarget_ = aiming; }
    bool IsAiming() const { return aimTarget_; }
    void SetCrouching(bool crouching) { crouchTarget_ = crouching; }
    bool IsCrouching() const { return crouchTarget_; }
    float CrouchWeight() const { return crouch_; }

    // A short twist of the struck bone and the upper body along `worldDirection`.
    void Flinch(int bodyPart, const Vector3& worldDirection, float degrees, float duration);
    bool IsFlinching() const { return !flinches_.empty(); }

    // Off while the bodies are simulated: the animation then leaves the bones alone.
    void SetDriving(bool driving) { driving_ = driving; }
    bool Driving() const { return driving_; }
    // Eases from `from` (rig-space poses) into the animation over `duration` seconds.
    void BlendFrom(std::vector<BonePose> from, float duration);

    // The poses the animation wants now, and the poses the bones have now.
    std::vector<BonePose> ComputePose() const;
    std::vector<BonePose> CurrentPose() const;
    // Writes ComputePose() to the bones.
    void Apply();

protected:
    void Update() override;

private:
    struct Flinching {
        int bodyPart;
        Vector3 axis;  // rig space
        float degrees;
        float elapsed;
        float duration;
    };
    std::vector<Quaternion> LocalRotations() const;
    Quaternion FlinchOf(int bodyPart) const;

    std::vector<int> parents_;
    std::vector<Vector3> offsets_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rigSpace_;
    float scale_ = 1.0f;
    float speed_ = 0.0f;
    float phase_ = 0.0f;
    float clock_ = 0.0f;
    bool aimTarget_ = false;
    bool crouchTarget_ = false;
    float aim_ = 0.0f;
    float crouch_ = 0.0f;
    bool driving_ = true;
    std::vector<Flinching> flinches_;
    std::vector<BonePose> blendFrom_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

}  // namespace sf::ragdoll
