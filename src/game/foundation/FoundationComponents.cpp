#include "game/foundation/FoundationComponents.h"

#include "game/foundation/AudioManager.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterFoundationComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    registry.Register<AudioManager>("AudioManager");
}
