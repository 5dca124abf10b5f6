/*
 * Ties each menu component class to the text name by which the registry knows it, in one pass over
 * the shared registry. It must run before a template or scene that names one of these components
 * is loaded.
 */
#include "game/menus/MenusComponents.h"

#include "game/menus/DifferentLanguage.h"
#include "game/menus/FramedWindow.h"
#include "game/menus/GameLogic.h"
#include "game/menus/GameUIRoot.h"
#include "game/menus/LoadingGame.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/MapChooseBtn.h"
#include "game/menus/MapChoosePlane.h"
#include "game/menus/MapLevelPlane.h"
#include "game/menus/MapLevelToggle.h"
#include "game/menus/MenuStart.h"
#include "game/menus/Setting.h"
#include "game/menus/Splash.h"
#include "game/menus/StartPlane.h"
#include "game/menus/UIBaseWindow.h"
#include "game/menus/UIMainController.h"
#include "game/menus/UIWindowPanel.h"
#include "platform/engine/ComponentRegistry.h"

// The strings are spelled like the classes, but nothing ties the two: a renamed class can keep its
// string and the files naming it still work, while a changed string breaks them.
void RegisterMenusComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    // The base window is registered beside its subclasses; its hooks have empty bodies, so it can
    // stand as a window that reacts to none of them.
    registry.Register<UIBaseWindow>("UIBaseWindow");
    registry.Register<UIWindowPanel>("UIWindowPanel");
    registry.Register<GameUIRoot>("GameUIRoot");
    registry.Register<UIMainController>("UIMainController");
    registry.Register<LoadingOnces>("LoadingOnces");
    registry.Register<GameLogic>("GameLogic");
    registry.Register<Splash>("Splash");
    registry.Register<LoadingGame>("LoadingGame");
    registry.Register<MenuStart>("MenuStart");
    registry.Register<StartPlane>("StartPlane");
    registry.Register<MapChoosePlane>("MapChoosePlane");
    registry.Register<MapChooseBtn>("MapChooseBtn");
    registry.Register<MapLevelPlane>("MapLevelPlane");
    registry.Register<MapLevelToggle>("MapLevelToggle");
    registry.Register<Setting>("Setting");
    registry.Register<DifferentLanguage>("DifferentLanguage");
    registry.Register<FramedWindow>("FramedWindow");
}
