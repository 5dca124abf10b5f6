#pragma once
// One level's toggle on the level grid: its number as "map-level", grey beyond the map's
// progress (and then not pressable), and the current level when it turns on.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class Image;
class Text;
class Toggle;
}  // namespace sf

class MapLevelToggle : public sf::Component {
public:
    static constexpr const char* kBackgroundName = "Image_BG";
    static constexpr const char* kLevelTextName = "Text_Level";
    static constexpr const char* kStarPrefix = "Image_Star";
    static inline const sf::Color kLockedGrey{2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f, 1.0f};

    sf::Color lockStarColor = kLockedGrey;
    sf::Color lockBGColor = kLockedGrey;

    int MapLevelIndex() const { return mapLevelIndex_; }
    void SetMapLevelIndex(int index) { mapLevelIndex_ = index; }
    sf::Toggle* GetToggle() const { return toggle_.Get(); }

    // Turns the toggle on, making its level the current one first.
    void SetIsOn(bool on);
    // Colours, pressability and label for a map whose progress is `nowMapIndex`.
    void SetMapNowLevel(int nowMapIndex, int mapLevel, int levelStars);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool on);

    sf::Ref<sf::Toggle> toggle_;
    sf::Ref<sf::Image> background_;
    sf::Ref<sf::Text> levelText_;
    std::vector<sf::Ref<sf::Image>> stars_;
    int mapLevelIndex_ = 1;
};
