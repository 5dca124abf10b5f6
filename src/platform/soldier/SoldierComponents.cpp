/*
 * Enters four component classes in the shared component registry, each under a string equal to its
 * class name; a lookup by name depends on that exact string.
 */
#include "platform/soldier/SoldierComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/soldier/CoverPoint.h"
#include "platform/soldier/SoldierAI.h"
#include "platform/soldier/SoldierGun.h"
#include "platform/soldier/SoldierVoice.h"

namespace sf::soldier {

void RegisterSoldierComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<SoldierAI>("SoldierAI");
    registry.Register<SoldierGun>("SoldierGun");
    registry.Register<SoldierVoice>("SoldierVoice");
    registry.Register<CoverPoint>("CoverPoint");
}

}  // namespace sf::soldier
