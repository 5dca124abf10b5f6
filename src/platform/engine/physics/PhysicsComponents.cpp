/*
 * Fills the shared ComponentRegistry with the physics component types, pairing each class with a
 * string name in a single call that keeps no state of its own.
 */
#include "platform/engine/physics/PhysicsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/CharacterJoint.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace sf {

void RegisterPhysicsComponents() {
    auto& r = ComponentRegistry::Instance();
    // The class and its string are given separately, so renaming a class leaves its registered
    // name as it was.
    r.Register<BoxCollider>("BoxCollider");
    r.Register<SphereCollider>("SphereCollider");
    r.Register<CapsuleCollider>("CapsuleCollider");
    r.Register<MeshCollider>("MeshCollider");
    r.Register<Rigidbody>("Rigidbody");
    r.Register<CharacterJoint>("CharacterJoint");
    r.Register<HingeJoint>("HingeJoint");
    r.Register<CharacterController>("CharacterController");
}

}  // namespace sf
