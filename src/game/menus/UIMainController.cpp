/*
 * Keeps the menu's windows as a list of types and mirrors it on two layers: the last type sits on
 * the front layer, the ones beneath it on the back layer in the same order. A change to the list
 * must go with the matching change to the layers. A second list, behind the Http methods, has a
 * layer of its own and moves nothing when a window is covered. Update watches the back key, where
 * two presses in time quit the game.
 */
#include "game/menus/UIMainController.h"

#include <algorithm>

#include "game/menus/GameUIRoot.h"
#include "game/menus/UIBaseWindow.h"
#include "game/menus/UIWindowManager.h"
#include "game/online/BackendManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"

sf::Ref<UIMainController> UIMainController::instance;

namespace {

GameUIRoot* FindLayer(const char* name) {
    sf::GameObject* layer = sf::Find(name);
    GameUIRoot* root = layer ? layer->GetComponent<GameUIRoot>() : nullptr;
    if (!root) sf::log::Error(std::string("Window layer not found: ") + name);
    return root;
}

bool Contains(const std::vector<UIType>& stack, UIType type) {
    return std::find(stack.begin(), stack.end(), type) != stack.end();
}

}  // namespace

void UIMainController::Awake() {
    instance = this;
    uiRootBack = FindLayer(GameUIRoot::kBackLayerName);
    uiRootFrontMain = FindLayer(GameUIRoot::kFrontLayerName);
    uiRootHelp = FindLayer(kHelpLayerName);
}

void UIMainController::OnDestroy() {
    // A newer controller may already have taken the place, so only this one's own entry is
    // cleared.
    if (instance.Get() == this) instance.Reset();
}

void UIMainController::Push(UIType type) {
    if (Contains(windowStack, type)) {
        PopTo(type);
        return;
    }
    GameUIRoot* front = uiRootFrontMain.Get();
    GameUIRoot* back = uiRootBack.Get();
    // Made before anything moves, so a window that cannot be made leaves the stack as it was.
    if (!front || !back || !UIWindowManager::GetInstance().GetWindow(type)) return;
    if (!windowStack.empty()) {
        const UIType covered = windowStack.back();
        front->Pop(false);
        // With A and B open, pushing C takes B off the front, puts it on the back above A and then
        // tells it so. False goes with a move between layers, true with a real opening or closing.
        UIBaseWindow* coveredWindow = back->Push(covered, false);
        if (coveredWindow) coveredWindow->OnWindowExit();
    }
    front->Push(type, true);
    windowStack.push_back(type);
}

// Push and PopTo hand over to each other only in opposite cases, so they cannot call each other
// endlessly. Going from A, B, C to A pops twice, and B is uncovered and told so on the way.
void UIMainController::PopTo(UIType type) {
    if (!Contains(windowStack, type)) {
        Push(type);
        return;
    }
    while (GetCurrentUIType() != type) Pop();
}

void UIMainController::Pop() {
    if (windowStack.empty()) return;
    // Shortened before the layers are checked, so PopTo's loop ends even when a layer is missing.
    windowStack.pop_back();
    GameUIRoot* front = uiRootFrontMain.Get();
    GameUIRoot* back = uiRootBack.Get();
    if (!front || !back) return;
    front->Pop(true);
    if (windowStack.empty()) return;
    back->Pop(false);
    if (UIBaseWindow* uncovered = front->Push(windowStack.back(), false)) uncovered->OnWindowEnter();
}

void UIMainController::Replace(UIType type) {
    GameUIRoot* front = uiRootFrontMain.Get();
    if (!front) return;
    front->Replace(type);
    // Only the top entry changes and the back layer stays as it is; with nothing open, the new
    // window becomes the first.
    if (windowStack.empty())
        windowStack.push_back(type);
    else
        windowStack.back() = type;
}

UIType UIMainController::GetCurrentUIType() const {
    return windowStack.empty() ? UIType::UnKnown : windowStack.back();
}

void UIMainController::HttpPush(UIType type) {
    if (Contains(httpWindowStack, type)) {
        PopToHttp(type);
        return;
    }
    GameUIRoot* help = uiRootHelp.Get();
    // The type is recorded only once the layer has returned a window, so a failed push leaves the
    // list as it was.
    if (!help || !help->Push(type, true)) return;
    httpWindowStack.push_back(type);
}

void UIMainController::PopToHttp(UIType type) {
    if (!Contains(httpWindowStack, type)) {
        HttpPush(type);
        return;
    }
    while (GetCurrentHTTPUIType() != type) HttpPop();
}

void UIMainController::HttpPop() {
    if (httpWindowStack.empty()) return;
    httpWindowStack.pop_back();
    if (GameUIRoot* help = uiRootHelp.Get()) help->Pop(true);
}

UIType UIMainController::GetCurrentHTTPUIType() const {
    return httpWindowStack.empty() ? UIType::UnKnown : httpWindowStack.back();
}

void UIMainController::Update() {
    if (sf::Input::GetKeyDown(sf::keys::kEscape)) OnBackKey();
    // Unscaled time, so a stopped game clock cannot keep the quit armed.
    if (isQuitArmed && sf::Engine::Get().GetClock().unscaledTime > quitEndTime) isQuitArmed = false;
}

void UIMainController::OnBackKey() {
    // While the loading window is up a level is on its way; the back key leaves it alone.
    if (GetCurrentUIType() == UIType::Loading) return;
    const double now = sf::Engine::Get().GetClock().unscaledTime;
    if (!isQuitArmed) {
        // The first press only arms the quit and sets its deadline; it closes no window.
        isQuitArmed = true;
        quitEndTime = now + kBackKeyCountdown;
        return;
    }
    // Second press in time: the backend client forgets the session on the way out.
    isQuitArmed = false;
    if (BackendManager* backend = BackendManager::instance.Get()) backend->ClearBackendData();
    StartCoroutine(QuitApplication());
}

sf::Routine UIMainController::QuitApplication() {
    // Real time, so a stopped game clock cannot hold the quit.
    co_await sf::RealSeconds(kQuitDelay);
    sf::Engine::Get().Quit();
}
