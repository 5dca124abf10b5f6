#include "game/online/OnlineComponents.h"

#include "game/online/BackendManager.h"
#include "game/online/SocialManager.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterOnlineComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    registry.Register<BackendManager>("BackendManager");
    registry.Register<SocialManager>("SocialManager");
}
