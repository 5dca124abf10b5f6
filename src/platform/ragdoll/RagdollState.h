#pragma once
namespace sf::ragdoll {

// Animated: the animation poses the kinematic bones. HitReaction: a flinch plays over the
// animation. FullRagdoll: the bones are free bodies joined at the joints. GettingUp: the body
// eases from where it lies back into the animation.
enum class RagdollState { Animated, HitReaction, FullRagdoll, GettingUp };

}  // namespace sf::ragdoll
