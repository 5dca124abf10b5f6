/*
 * Keeps the lobby's state in one window component, which other code can reach through Instance
 * while it lives. The click handlers are public, whereas the event handlers and the panel, blur
 * and bar switches are private, so outside code acts on the lobby as a player would. References to
 * scene objects are filled in by name in Awake and may be empty afterwards, which is why their
 * users test them.
 */
#pragma once
// The lobby: a top bar with the player's avatar, name and flag, a bottom bar of buttons (map,
// play, shop, ranks, lobby, settings, free coins, rate) and the map and level panel that opens
// over it. Play starts the chosen level behind the loading window; the other buttons open the
// menu's windows through the window stack.
#include <string>

#include "game/ads/RewardedVideo.h"
#include "game/menus/UIBaseWindow.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace sf

class MapLevelPlane;

class MapChoosePlane : public UIBaseWindow {
public:
    // These strings must equal the scene objects' names exactly, since they are the only link
    // between the code and the layout.
    static constexpr const char* kBackButton = "Button_Back";
    static constexpr const char* kMapButton = "Button_Map";
    static constexpr const char* kPlayButton = "Button_Play";
    static constexpr const char* kShopButton = "Button_Shop";
    static constexpr const char* kRankButton = "Button_Rank";
    static constexpr const char* kLobbyButton = "Button_Lobby";
    static constexpr const char* kSettingButton = "Button_Setting";
    static constexpr const char* kSelfButton = "Button_Self";
    static constexpr const char* kVideoRewardButton = "Button_VideoReward";
    // Written without the underscore the other button names have; the lookup uses it as it stands.
    static constexpr const char* kRateButton = "ButtonRate";
    static constexpr const char* kBlurImage = "Image_LevelBG";
    static constexpr const char* kTopPlane = "TopPlane";
    static constexpr const char* kBottomPlane = "BottomPlane";
    static constexpr const char* kHeadImage = "Image_Head";
    static constexpr const char* kNameText = "Text_Name";
    static constexpr const char* kFlagImage = "Image_Flag";
    static constexpr float kBottomBarDelay = 0.01f;
    // Counted from activation, not from the moment the bottom bar appears, so it must not be
    // smaller than kBottomBarDelay.
    static constexpr float kMusicDelay = 0.5f;
    static constexpr float kSettlementDelay = 0.1f;
    static constexpr float kVideoCheckInterval = 2.0f;
    // Divides the screen width into the bottom grid's cell width, so it has to change together
    // with the number of buttons in a row.
    static constexpr int kBottomBarColumns = 5;

    static sf::Ref<MapChoosePlane> Instance;

    // Set once the bottom bar has been sized; a later change of LoadingOnces::screenWidth is then
    // ignored.
    bool isInitWidth = false;
    // Counts from 1 and follows the latest OnChooseMap event, locked maps included, so Play has to
    // test the lock itself.
    int currentMapIndex = 1;

    void OnClickBackBtn();
    void OnClickMapBtn();
    void OnClickPlayBtn();
    void OnClickShopBtn();
    void OnClickRankBtn();
    void OnClickLobbyBtn();
    void OnClickSettingBtn();
    void OnClickSelfBtn();
    void OnClickVideoRewardBtn();
    void OnClickRateBtn();

    bool IsMapLevelPanelOpen() const;
    void OnWindowEnter() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WireButtons();
    void OpenMapLevelPanel();
    void CloseMapLevelPanel();
    void ShowBlur(bool shown);
    void ShowBars(bool shown);
    void FillTopBar();
    void StartMenuMusic();
    sf::Routine VideoRewardCheck();
    sf::Routine ActivationSteps();
    void OnChooseMapEvent(const std::string& mapName, int mapIndex, bool locked);
    void OnSelfInfoChanged() { FillTopBar(); }
    void OnHighlyRecommentedDataDownload() { FirstShowCheck(); }
    void FirstShowCheck();
    // Nothing to do here: the map buttons hear the same event, and the selected one sends
    // OnChooseMap, which brings the new lock state to the lobby.
    void OnUnlockMapByCost() {}
    void OnNativeAdsLoaded() {}

    sf::Ref<sf::Button> back_, map_, play_, shop_, rank_, lobby_, setting_, self_, videoReward_, rate_;
    sf::Ref<sf::GameObject> blur_;
    sf::Ref<sf::GameObject> topPlane_, bottomPlane_;
    sf::Ref<sf::GridLayoutGroup> bottomGrid;
    sf::Ref<sf::Image> head_, flag_;
    sf::Ref<sf::Text> name_;
    sf::Ref<MapLevelPlane> mapLevelPanel_;
    RewardedVideo freeCoinsVideo_;
};
