#pragma once
// The base of every menu window. The window stack tells a window when it is shown, closed,
// uncovered and covered; the base does nothing on any of them.
#include "game/foundation/UIType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class UIWindowPanel;

class UIBaseWindow : public sf::Component {
public:
    // The class's own UIType() hides the enumeration's name inside it, hence the "::".
    ::UIType selfUIType = ::UIType::UnKnown;
    sf::Ref<UIWindowPanel> uiWindowPanel;  // the panel that holds this window

    ::UIType UIType() const { return selfUIType; }
    void InitUI(::UIType uiType, UIWindowPanel* uiWindow);

    // Pushed and activated.
    virtual void OnWindowEnable() {}
    // Popped and deactivated.
    virtual void OnWindwoDisable() {}
    // On top again after the window above it was popped.
    virtual void OnWindowEnter() {}
    // Another window was pushed over it.
    virtual void OnWindowExit() {}
};
