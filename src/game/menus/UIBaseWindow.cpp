/*
 * Records which window type this is and which panel holds it.
 */
#include "game/menus/UIBaseWindow.h"

#include "game/menus/UIWindowPanel.h"

void UIBaseWindow::InitUI(::UIType uiType, UIWindowPanel* uiWindow) {
    selfUIType = uiType;
    uiWindowPanel = uiWindow;
}
