#include "game/hud/HudComponents.h"

#include "game/hud/Tips.h"
#include "game/hud/UITipsController.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterHudComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    registry.Register<Tips>("Tips");
    registry.Register<UITipsController>("UITipsController");
}
