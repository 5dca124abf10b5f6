/*
 * Keeps the windows of one layer as a stack and tells each window's panel when it enters or
 * leaves. UIWindowManager supplies the windows by type, and the layer holds only references to
 * them. Push and Pop both end by refreshing the dimming background, which only the back layer has.
 */
#include "game/menus/GameUIRoot.h"

#include "game/menus/UIBaseWindow.h"
#include "game/menus/UIWindowManager.h"
#include "game/menus/UIWindowPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"

void GameUIRoot::Awake() {
    windowStack.clear();
    // The other layers stop here with backBackground_ empty, which turns ShowBackBackground into a
    // no-op for them.
    if (gameObject()->Name() != kBackLayerName) return;
    // The covered windows' background draws on its own order, apart from the layer's windows.
    sf::Transform* background = transform()->Find(kBackBackgroundName);
    if (sf::Canvas* canvas = background ? background->gameObject()->GetComponent<sf::Canvas>() : nullptr) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = kBackBackgroundSortingOrder;
    }
    if (background) backBackground_ = background->gameObject();
    ShowBackBackground();
}

// The background dims the covered windows; with none behind the front, drawing it over the whole
// screen only costs fill.
void GameUIRoot::ShowBackBackground() {
    if (sf::GameObject* background = backBackground_.Get()) background->SetActive(!windowStack.empty());
}

UIBaseWindow* GameUIRoot::Push(UIType type, bool onEnter) {
    UIBaseWindow* window = UIWindowManager::GetInstance().GetWindow(type);
    // Returning before the stack is touched keeps empty entries out of it.
    if (!window) return nullptr;
    windowStack.emplace_back(window);
    if (UIWindowPanel* panel = window->uiWindowPanel.Get()) panel->OnEnter(transform(), onEnter);
    // Runs for a push on any layer, yet it is the front layer's canvas that changes.
    SwitchFrontRenderMode(type);
    ShowBackBackground();
    return window;
}

void GameUIRoot::Pop(bool onExit) {
    if (windowStack.empty()) return;
    UIBaseWindow* window = windowStack.back().Get();
    // The entry goes before the panel is told, so code run by OnExit already sees the stack
    // without this window. A window destroyed meanwhile reads as null and is simply dropped.
    windowStack.pop_back();
    if (UIWindowPanel* panel = window ? window->uiWindowPanel.Get() : nullptr) panel->OnExit(onExit);
    ShowBackBackground();
}

void GameUIRoot::Replace(UIType type) {
    // On an empty layer the Pop does nothing and this amounts to a plain Push.
    Pop(true);
    Push(type, true);
}

void GameUIRoot::Clear() {
    while (!windowStack.empty()) Pop(true);
}

void GameUIRoot::SwitchFrontRenderMode(UIType type) {
    sf::GameObject* front = sf::Find(kFrontLayerName);
    sf::Canvas* canvas = front ? front->GetComponent<sf::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->renderMode = type != UIType::UnKnown ? sf::RenderMode::ScreenSpaceCamera : sf::RenderMode::ScreenSpaceOverlay;
}
