#pragma once
// Where each kind of interface window's template lives in the resource tree.
#include <map>
#include <string>

#include "game/foundation/UIType.h"

class UIResourceDefines {
public:
    static constexpr const char* UIRelativePath = "UIInterface/";

    // Window kind -> template name; UnKnown has none.
    static const std::map<UIType, std::string>& windowTemplatePathDic();
    // UIRelativePath + the window's name ("UIInterface/ShopPlane"); empty for a kind without one.
    static std::string GetUITemplatePath(UIType uiType);
};
