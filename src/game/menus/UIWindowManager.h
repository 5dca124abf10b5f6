#pragma once
// Creates each menu window on first use and keeps it for later requests. The cache holds weak
// references: a window destroyed with its scene is created afresh the next time it is asked for.
#include <map>

#include "game/foundation/UIType.h"
#include "platform/engine/Ref.h"

class UIBaseWindow;

class UIWindowManager {
public:
    static UIWindowManager& GetInstance();

    // The live window of that type, created from "UIInterface/<type>" inside a panel when there
    // is none; empty (and logged) when its template is missing or has no window on it.
    UIBaseWindow* GetWindow(UIType uiType);

    std::map<UIType, sf::Ref<UIBaseWindow>> allWindowDic;

private:
    UIBaseWindow* CreateWindow(UIType uiType);
};
