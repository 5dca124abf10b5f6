#pragma once
// The leaderboard window: a head-shot and a kill tab, the player's own row, the top rows of the
// chosen board, a refresh button, and a turning spinner while a board is on its way. A board is
// downloaded when it is first shown in a run or refreshed; otherwise it is drawn from the cache.
// Row objects are made once and reused.
#include <string>
#include <vector>

#include "game/menus/UIBaseWindow.h"
#include "game/online/BackendPlayerInfo.h"
#include "game/online/LeaderBoardType.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace sf

class LeaderBoardItem;

class LeaderBoard : public UIBaseWindow {
public:
    static constexpr const char* kTitleImage = "Image_TitleImage";
    static constexpr const char* kTitleText = "Text_Title";
    static constexpr const char* kHeadShotTab = "GloabalHeadShotBtn";
    static constexpr const char* kKillTab = "GloabalKillShotBtn";
    static constexpr const char* kUpdateButton = "UpdateBtn";
    static constexpr const char* kCloseButton = "Button_Close";
    static constexpr const char* kSelfRankText = "Text_SelfRank";
    static constexpr const char* kSelfNameText = "Text_SelfName";
    static constexpr const char* kSelfValueText = "Text_SelfKillNum";
    static constexpr const char* kSelfRankItem = "SelfRankItem";
    static constexpr const char* kEmptyTips = "NullLeaderboardTips";
    static constexpr const char* kDownloadTips = "DownLoadLeaderBoardTips";
    static constexpr const char* kItemContent = "LeaderBoardItemContent";
    static constexpr const char* kSelfCountryImage = "Image_SelfCountry";
    static constexpr const char* kHeadShotsTerm = "LeaderBoard/Headshots";
    static constexpr const char* kKillsTerm = "LeaderBoard/Kills";
    static constexpr float kSpinSeconds = 2.0f;  // one turn

    static sf::Ref<LeaderBoard> instance;

    LeaderBoardType _currentLeaderBoardType = LeaderBoardType::Null;
    std::vector<BackendPlayerInfoPtr> _leaderBoardInfoList;
    std::vector<sf::Ref<LeaderBoardItem>> _allLeaderBoardItemList;
    bool isUpdatingHeadshot = false;
    bool isUpdatingKill = false;

    void OnClickHeadShotBtn();
    void OnClickKillBtn();
    void OnClickSelfUpdateBtn();
    void OnEnableChooseHeadShot() { OnClickHeadShotBtn(); }
    void UpdateGlobalLeaderBoard();
    void UpdateSelfCountryLeaderBoard();
    void ShowSelfRank(LeaderBoardType type);
    bool IsSpinning() const { return spinning_; }
    // The rows shown, in order (the visible row objects).
    std::vector<LeaderBoardItem*> ShownRows() const;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ClickTab(LeaderBoardType type);
    void DrawTabState();
    void StartSpinner();
    void StopSpinner();
    sf::Routine Spin(sf::Transform* spinner);
    void ShowBoard(LeaderBoardType type);
    void ShowRows();
    void HideRows();
    void OnLeaderBoardInfosChanged();
    void OnBackendLoginSuccess();
    void UpdateSelfInfo();
    void OnClose();

    std::string itemTemplatePath_ = "UIInterface/LeaderBoardItem";
    sf::Ref<sf::Image> titleImage_, selfCountry_;
    sf::Ref<sf::Text> title_, selfRank_, selfName_, selfValue_;
    sf::Ref<sf::Button> headShotTab_, killTab_, update_, close_;
    sf::Ref<sf::GameObject> selfRankItem_, emptyTips_, downloadTips_;
    sf::Ref<sf::Transform> content_;
    sf::RoutineHandle spin_{};
    bool spinning_ = false;
};
