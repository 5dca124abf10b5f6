/*
 * Turns a window kind into its template's resource path by a lookup in one fixed table.
 */
#include "game/foundation/UIResourceDefines.h"

#include "platform/engine/Log.h"

const std::map<UIType, std::string>& UIResourceDefines::windowTemplatePathDic() {
    // Built on the first call, so it is ready whenever it is asked for, even during static
    // initialisation.
    static const std::map<UIType, std::string> names = {
        {UIType::StartGame, "StartGame"},     {UIType::GameMenu, "GameMenu"},
        {UIType::Loading, "Loading"},         {UIType::MapChoosePlane, "MapChoosePlane"},
        {UIType::ShopPlane, "ShopPlane"},     {UIType::Setting, "Setting"},
        {UIType::MoreGame, "MoreGame"},       {UIType::LeaderBoard, "LeaderBoard"},
        {UIType::SelfProfile, "SelfProfile"},
    };
    return names;
}

std::string UIResourceDefines::GetUITemplatePath(UIType uiType) {
    const auto& names = windowTemplatePathDic();
    auto it = names.find(uiType);
    // The empty path returned here is what ResourceManager::GetWindowTemplate turns into null.
    if (it == names.end()) {
        sf::log::Error("No window template for window kind " + std::to_string(static_cast<int>(uiType)));
        return {};
    }
    return UIRelativePath + it->second;
}
