#pragma once
namespace sf::ragdoll {
// Registers HumanoidRig, BodyPartMarker, RagdollController and RigAnimator with the component
// registry.
void RegisterRagdollComponents();
}  // namespace sf::ragdoll
