#pragma once
namespace sf {
// Registers the physics component types with the component registry: BoxCollider,
// SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, CharacterJoint, HingeJoint,
// CharacterController.
void RegisterPhysicsComponents();
}  // namespace sf
