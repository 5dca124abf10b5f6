#pragma once
// The more-games window, in the menu (on the window stack) and in a level (under the level's
// interface): one row per promoted game, in list order, the running game left out. It fills
// itself when shown and again whenever a common icon arrives.
#include <vector>

#include "game/menus/FramedWindow.h"
#include "platform/engine/Ref.h"

class MoreGameItem;
namespace sf {
class GameObject;
class RectTransform;
}  // namespace sf

class MoreGamePlane : public FramedWindow {
public:
    static constexpr const char* kItemTemplate = "UIInterface/MoreGameItem";
    static constexpr const char* kRowPrefix = "MoreGameItem";  // rows are numbered from 1
    static constexpr const char* kLoadingImage = "Image_Loading";
    static constexpr const char* kGrid = "AdsGridLayOut";  // under "Scrollect/viewPoint"

    void RefreshItems();
    std::size_t VisibleRows() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    MoreGameItem* RowAt(std::size_t index);

    sf::Ref<sf::RectTransform> grid_;
    sf::Ref<sf::GameObject> loading_;
    std::vector<sf::Ref<MoreGameItem>> rows_;
};
