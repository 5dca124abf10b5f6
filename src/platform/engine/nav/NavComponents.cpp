/*
 * Ties the type NavMeshAgent to the name "NavMeshAgent" in the shared component registry.
 */
#include "platform/engine/nav/NavComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/nav/NavMeshAgent.h"

namespace sf {

void RegisterNavComponents() { ComponentRegistry::Instance().Register<NavMeshAgent>("NavMeshAgent"); }

}  // namespace sf
