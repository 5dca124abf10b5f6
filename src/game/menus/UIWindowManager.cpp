/*
 * Hands out menu windows by type, building one when the cache has no live one. GetWindow looks in
 * allWindowDic first and falls back to CreateWindow, which pairs a window with a panel, links the
 * two and only then caches the window. A failed build caches nothing, so the next request tries
 * again.
 */
#include "game/menus/UIWindowManager.h"

#include <string>

#include "game/foundation/ResourceManager.h"
#include "game/foundation/UIResourceDefines.h"
#include "game/menus/UIBaseWindow.h"
#include "game/menus/UIWindowPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"

UIWindowManager& UIWindowManager::GetInstance() {
    static UIWindowManager instance;
    return instance;
}

UIBaseWindow* UIWindowManager::GetWindow(UIType uiType) {
    auto cached = allWindowDic.find(uiType);
    if (cached != allWindowDic.end()) {
        if (UIBaseWindow* window = cached->second.Get()) return window;
        // The window died with its scene. Dropping the entry first means a failed rebuild leaves
        // no dead reference behind.
        allWindowDic.erase(cached);
    }
    return CreateWindow(uiType);
}

UIBaseWindow* UIWindowManager::CreateWindow(UIType uiType) {
    const std::string windowPath = UIResourceDefines::GetUITemplatePath(uiType);
    if (windowPath.empty()) return nullptr;  // a kind without a window; logged by the catalogue
    const ResourceManager& resources = ResourceManager::GetInstance();
    const auto windowTemplate = resources.GetWindowTemplate(uiType);
    const auto panelTemplate = resources.GetUIWindowPanelTemplate();
    if (!windowTemplate || !panelTemplate) {
        sf::log::Error(std::string("Window template missing: ") +
                       (windowTemplate ? ResourceManager::kUIWindowPanel : windowPath));
        return nullptr;
    }

    const std::string typeName = UIResourceDefines::windowTemplatePathDic().at(uiType);
    sf::GameObject* windowObject = sf::Instantiate(*windowTemplate);
    windowObject->SetName(typeName);
    UIBaseWindow* window = windowObject->GetComponent<UIBaseWindow>();
    sf::GameObject* panelObject = sf::Instantiate(*panelTemplate);
    panelObject->SetName(typeName + "Panel");
    UIWindowPanel* panel = panelObject->GetComponent<UIWindowPanel>();
    // Both objects exist in the scene by now, so a missing component on either one means
    // destroying both.
    if (!window || !panel) {
        sf::log::Error(window ? "The window panel template has no UIWindowPanel"
                              : "Window template " + typeName + " has no UIBaseWindow");
        sf::Destroy(windowObject);
        sf::Destroy(panelObject);
        return nullptr;
    }

    windowObject->transform().SetParent(&panelObject->transform(), false);
    // The panel learns its window before InitUI runs, because OnEnter and OnExit reach the window
    // through that reference.
    panel->Init(window);
    window->InitUI(uiType, panel);
    allWindowDic[uiType] = window;
    return window;
}
