#pragma once
// The description of a rig: its bones, their shapes and joints, in rest pose (standing, arms
// hanging). Bones are listed by body-part code, and every parent comes before its children.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ragdoll/RigSettings.h"

namespace sf::ragdoll {

enum class BoneShape { Box, Capsule, Sphere };
enum class BoneJoint { None, Character, Hinge };

struct BoneDesc {
    std::string name;
    int bodyPart = 0;
    int parent = -1;          // body-part code of the parent bone; -1 for the root bone
    Vector3 offset{0, 0, 0};  // pivot from the parent's pivot (root: from the character's feet)
    BoneShape shape = BoneShape::Capsule;
    Vector3 center{0, 0, 0};  // collider centre from the pivot
    Vector3 size{0, 0, 0};    // box: full size; capsule: radius, height (along local Y); sphere: radius
    float massShare = 0.1f;   // share of the body's mass
    float damageMultiplier = 1.0f;
    BoneJoint joint = BoneJoint::None;
    Vector3 jointAxis{1, 0, 0};  // character joint: twist axis; hinge: the hinge axis
    float lowLimit = 0.0f;       // degrees: twist (character joint) or hinge range
    float highLimit = 0.0f;
    float swingLimit = 0.0f;     // character joint: swing cone
};

struct RagdollRig {
    std::vector<BoneDesc> bones;

    // The eleven-bone humanoid, scaled to the settings' height.
    static RagdollRig Humanoid(const RigSettings& settings);
};

}  // namespace sf::ragdoll
