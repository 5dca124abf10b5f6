/*
 * Binds component classes to string names in the shared registry, so code that holds just a name,
 * such as a template's "type" entry, can create one. Run it before the first such lookup.
 */
#include "platform/ragdoll/RagdollComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/HumanoidRig.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/ragdoll/RigAnimator.h"

namespace sf::ragdoll {

void RegisterRagdollComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<HumanoidRig>("HumanoidRig");
    registry.Register<BodyPartMarker>("BodyPartMarker");
    registry.Register<RagdollController>("RagdollController");
    registry.Register<RigAnimator>("RigAnimator");
}

}  // namespace sf::ragdoll
