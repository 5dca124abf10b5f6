#pragma once
// Builds a rig under a character: a "Rig" object holding one kinematic bone per body part
// (collider, body, joint to its parent, marker), the animation and the ragdoll controller,
// the latter two on the character itself.
#include "platform/ragdoll/RagdollRig.h"
#include "platform/ragdoll/RigSettings.h"

namespace sf {
class GameObject;
}

namespace sf::ragdoll {

class RagdollController;

inline constexpr const char* kRigObjectName = "Rig";

RagdollController* BuildRig(GameObject* root, const RagdollRig& rig, const RigSettings& settings);
RagdollController* BuildHumanoidRig(GameObject* root, const RigSettings& settings);

}  // namespace sf::ragdoll
