/*
 * Opens the menu's first window and then shows the store notice. Load may replace the default name
 * before Start turns it into a window type and pushes it.
 */
#include "game/menus/MenuStart.h"

#include "game/foundation/UIType.h"
#include "game/menus/StoreNotice.h"
#include "game/menus/UIMainController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

namespace {
UIType FirstWindowType(const std::string& name) {
    if (name == "StartGame") return UIType::StartGame;
    if (name == "MapChoosePlane") return UIType::MapChoosePlane;
    return UIType::UnKnown;
}
}  // namespace

void MenuStart::Load(const sf::Fields& f) { f.Get("firstWindow", firstWindow); }

void MenuStart::Start() {
    const UIType first = FirstWindowType(firstWindow);
    UIMainController* stack = UIMainController::GetInstance();
    // A name other than the two known ones, or no window stack, ends here, and the store notice is
    // left for a later start.
    if (first == UIType::UnKnown || !stack) {
        sf::log::Error("MenuStart: cannot open the first window " + firstWindow);
        return;
    }
    stack->Push(first);
    StoreNotice::ShowOnce();
}
