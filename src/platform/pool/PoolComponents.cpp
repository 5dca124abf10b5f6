/*
 * Makes SpawnPool available to the component registry under its type name.
 */
#include "platform/engine/ComponentRegistry.h"
#include "platform/pool/SpawnPool.h"

namespace sf::pool {

void RegisterPoolComponents() { ComponentRegistry::Instance().Register<SpawnPool>("SpawnPool"); }

}  // namespace sf::pool
