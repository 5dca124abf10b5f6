#pragma once
// The map and level panel of the lobby: the map buttons, a grid of one toggle per level of the
// selected map, and for a locked map the unlock progress with a video that unlocks it at once.
// It preselects the level to play (the furthest reached, or after a level the next or the same
// one) and writes the chosen map and level into the catalogue's current selection.
// Its level grid stays faded out and unpressable until the archived map has been announced
// and the toggles carry their numbers and locks.
#include <optional>
#include <string>
#include <vector>

#include "game/ads/PromotionGameInfo.h"
#include "game/ads/RewardedVideo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class ToggleGroup;
}  // namespace sf

class MapChooseBtn;
class MapLevelToggle;

class MapLevelPlane : public sf::Component {
public:
    static constexpr const char* kObjectName = "MapLevelChoose";
    static constexpr const char* kLevelGridName = "MapLevelGrid";
    static constexpr const char* kMapGridName = "MapGrid";
    static constexpr const char* kLockTipsName = "LevelLockedTips";
    static constexpr const char* kProgressBarName = "Image_SilderFillAmount";
    static constexpr const char* kProgressTextName = "Text_FillAmount";
    static constexpr const char* kWatchButtonName = "Button_WatchAds";
    static constexpr const char* kContentName = "MapLevelContent";
    static constexpr const char* kRecommendButtonName = "Button_Recommend";
    static constexpr const char* kPromotionPickLog = "last show ShowAdHighlyRecommented    ";
    static constexpr const char* kTogglePrefix = "Toggle_Level";
    static constexpr const char* kNoMapChosen = "null";
    // The grid scrolls to its lower half when the level to show is beyond the first 20.
    static constexpr int kFirstPageLevels = 20;
    static constexpr float kLowerPageScroll = 494.0f;
    static constexpr float kReferenceWidth = 1334.0f;
    static constexpr float kWideScreenExtraShift = -17.5f;
    static constexpr float kMapButtonPitch = 190.0f;
    static constexpr float kMapGridOffset = -30.0f;
    static constexpr float kAnnounceDelay = 0.02f;

    static sf::Ref<MapLevelPlane> instance;

    int eachMapLevel = 20;
    float middleLevelToRightPixelUnit = -35.0f;
    float screenWidth = kReferenceWidth;
    float initialScreenWidth = kReferenceWidth;
    std::string lastChooseMapName = kNoMapChosen;
    std::string mapToUnlock;

    void OnChooseMap(const std::string& mapName, int mapBgiLevel, bool isLocked);

    const std::vector<MapLevelToggle*>& Toggles() const { return toggles_; }
    // The level grid's scroll position (0 or 494).
    float LevelGridScroll() const;

    // One promoted game for the recommendation button, drawn by weight from the highly-recommended
    // list; with no list the button stays hidden.
    void PromotionPick();
    const std::optional<HighlyPromotionGameInfo>& ChosenPromotion() const { return chosenPromotion_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateToggles();
    sf::Routine AnnounceChosenMap();
    void AnnounceArchivedMap();
    void ShowLevelGrid(bool shown);
    void OnWatchAdsClicked();
    void ShowLockTips(bool shown);

    std::vector<sf::Ref<MapChooseBtn>> mapButtons_;
    std::vector<MapLevelToggle*> toggles_;
    sf::Ref<sf::RectTransform> levelGrid_;
    sf::Ref<sf::RectTransform> mapGrid_;
    sf::Ref<sf::ToggleGroup> toggleGroup_;
    sf::Ref<sf::CanvasGroup> levelGridFade_;
    sf::Ref<sf::GameObject> lockTips_;
    sf::Ref<sf::Image> progressBar_;
    sf::Ref<sf::Text> progressText_;
    sf::Ref<sf::Button> watchButton_;
    sf::Ref<sf::RectTransform> content_;
    sf::Ref<sf::Button> recommendButton_;
    bool widthAdjusted_ = false;
    std::optional<HighlyPromotionGameInfo> chosenPromotion_;
    RewardedVideo unlockVideo_;
};
