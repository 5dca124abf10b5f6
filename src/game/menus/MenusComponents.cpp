#include "game/menus/MenusComponents.h"

#include "game/menus/GameUIRoot.h"
#include "game/menus/UIBaseWindow.h"
#include "game/menus/UIMainController.h"
#include "game/menus/UIWindowPanel.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterMenusComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    registry.Register<UIBaseWindow>("UIBaseWindow");
    registry.Register<UIWindowPanel>("UIWindowPanel");
    registry.Register<GameUIRoot>("GameUIRoot");
    registry.Register<UIMainController>("UIMainController");
}
