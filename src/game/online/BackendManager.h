#pragma once
// The game's only client of the game backend, for the whole run. At start it logs the device
// in without asking the player, then reads the player's standing, profile, cloud record and the
// title data all at once; the answers arrive on the main thread in any order. It keeps the
// display name and avatar on the backend, uploads the lifetime totals to the two leaderboards,
// moves totals from the older boards once, and downloads the top rows for the leaderboard window.
// Offline (no backend, or the login failed) every upload is skipped and the game plays on.
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/online/BackendPlayerInfo.h"
#include "game/online/LeaderBoardCache.h"
#include "game/online/LeaderBoardType.h"
#include "game/online/TitleDataReader.h"
#include "platform/adbridge/BridgeNames.h"
#include "platform/backend/BackendTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf::backend {
class BackendClient;
}

class BackendManager : public sf::Component {
public:
    static constexpr const char* kObjectName = "BackendManager";
    static constexpr const char* rkPlayerData = "RKPlayerData";
    static constexpr const char* kHeadSpriteIndexKey = "HeadSpriteIndex";
    static constexpr const char* kGeneratedNamePrefix = "Player";
    static constexpr const char* kEmptyName = "Guest";

    // Statistics: the current pair is uploaded and shown, the older pairs are read once.
    static constexpr const char* globardHeadShotLeaderBoardName = "GlobalHeadShotLeaderboard_MaxNum";
    static constexpr const char* globardKillLeaderBoardName = "GlobalKillLeaderboard_MaxNum";
    static constexpr const char* fristGlobardHeadShotLeaderBoardName = "GlobalHeadShotLeaderboard";
    static constexpr const char* fristGlobardKillLeaderBoardName = "GlobalKillLeaderboard";
    static constexpr const char* secondGlobardHeadShotLeaderBoardName = "GlobalHeadShotLeaderboard2";
    static constexpr const char* secondGlobardKillLeaderBoardName = "GlobalKillLeaderboard2";

    // Title data, in the order it is asked for.
    static constexpr const char* kInterstitialPercentageKey = sf::adbridge::kInterstitialPercentageTitleKey;
    static constexpr const char* kRewardVideoPercentageKey = sf::adbridge::kRewardVideoPercentageTitleKey;
    static constexpr const char* kFirstCountryCodeKey = sf::adbridge::kFirstCountryCodeTitleKey;
    static constexpr const char* kCommonPromotionKey = "CommonPromotionMessages";
    static constexpr const char* kHighlyPromotionKey = "HighlyPromotionMessages";
    static constexpr const char* kNativeAdsKey = "FacebookNativeAds";
    static const std::vector<std::string>& TitleDataKeys();

    // Log lines.
    static constexpr const char* kPublisherDataReadErrorLog = "Got error getting Regular Publisher Data:";
    static constexpr const char* kPublisherDataWrittenLog = "Complete setting Regular User Publisher Data";
    static constexpr const char* kPublisherDataWriteErrorLog = "Error setting Regular User Publisher Data";
    static constexpr const char* kTitleDataErrorLog = "Got error getting Regular Title Data:";
    static constexpr const char* kNoHeadIndexLog = "Null";
    static constexpr const char* kAvatarAddressRefusedLog = "Avatar picture address refused (not a web address): ";
    static constexpr const char* kAvatarRowGoneLog = "Avatar picture dropped, the row has left the board: ";
    static constexpr const char* kAvatarPictureRefusedLog = "Avatar picture refused (not a PNG or JPEG within the limits): ";

    // Names: a name below this length at login counts as none; stored names are cut to the
    // longest and padded up from the shortest.
    static constexpr std::size_t kMinProfileNameLength = 4;
    static constexpr std::size_t kShortNameLength = 2;
    static constexpr const char* kShortNamePadding = "   ";
    static constexpr std::size_t kMaxNameLength = 24;
    static constexpr int kGeneratedNameLow = 1000;
    static constexpr int kGeneratedNameHigh = 9999;
    static constexpr int kMaxBoardRank = 100;
    static constexpr std::size_t kMinAvatarUrlLength = 6;

    static constexpr const char* kKillBoard = "Kill";
    static constexpr const char* kHeadShotBoard = "HeadShot";
    static constexpr const char* kOfflineUploadLog = "BackendManager: not logged in, leaderboard upload skipped: ";

    static sf::Ref<BackendManager> instance;
    // The run's manager, created on an object that survives scene changes when none exists.
    static BackendManager& Ensure();
    static BackendManager* GetInstance() { return &Ensure(); }

    std::optional<sf::backend::LoginResult> loginResult;
    int maxDownloadNum = 100;
    bool isLoginedBackend = false;
    bool isFirstDownDownData = false;

    bool isDownLoadingGlobalHeadShotLeaderBoard = false;
    bool isDownLoadingGlobalKillLeaderBoard = false;
    bool isNeedDownLoadGlobaHeadShotLeaderboard = true;
    bool isNeedDownLoadGlobaKillLeaderboard = true;
    LeaderBoardCache globalHeadShotLeaderBoardInfos;
    LeaderBoardCache globalKillLeaderBoardInfos;
    BackendPlayerInfoPtr selfHeadShotRankInfo;
    BackendPlayerInfoPtr selfKillRankInfo;
    int firstLeaderboardHeadshotNum = -1;
    int firstLeaderboardKillNum = -1;
    int secondLeaderboardHeadshotNum = -1;
    int secondLeaderboardKillNum = -1;

    std::string selfDisPlayName;
    int headIconIndex = -1;
    bool isHighlyRecommentedDataAlreadyDownload = false;
    int showInterval = 1;
    // The promotion lists as the title data gave them, for the cross-promotion.
    std::optional<PromotionMessages> commonPromotionMessages, highlyPromotionMessages;
    std::string commonPromotionText, highlyPromotionText;

    bool IsLoginedBackend() const { return isLoginedBackend; }
    // The generated name and first avatar are drawn from the device's own sequence: the login
    // answers at no fixed frame, so drawing from the run's seeded source would make a seeded
    // run (the bot's level, a trial weapon) depend on network timing.
    std::mt19937 profileDraws;

    std::string BackendId() const { return loginResult ? loginResult->playerId : std::string(); }

    // Session, profile, cloud record, title data.
    void LoginBackend_Local();
    void ClearBackendData();
    void GetPlayerProfileInfo(const std::string& backendId,
                              std::function<void(bool, const sf::backend::PlayerProfile*)> callBack = nullptr);
    void GetSelfPlubishData();
    void ClientGetUserPublisherData(const std::string& backendId,
                                    std::function<void(bool, const sf::backend::TextMap*)> callBack);
    void UpdateUserPublisherData_Client(const std::string& key, const std::string& value);
    void LoadTitleData();
    void SetSelfName(const std::string& name);
    void UpdateDisplayName(const std::string& name, bool isMust);
    const std::string& GetSelfDisPlayName() const { return selfDisPlayName; }
    int GetHeadIconIndex(bool isUpdateNum);
    void ChangeHeadIconIndex(int index);
    void TriggerCustomEvent(const std::string& name);

    // The answers (called by the client's callbacks; tests call them with crafted answers).
    void BackendLoginResult(const sf::backend::LoginResult& result);
    void GetPlayerProfileResult(const sf::backend::PlayerProfile& profile);
    void GetTitleDataResult(const sf::backend::TextMap& data);

    // Leaderboards.
    // Adds one level's count to the lifetime total in the archive and uploads the total.
    void UpdateCurrentGameLeaderboard(int num, bool isHeadShoot);
    void UpdatePlayerStatistics(int updateValue, const std::string& targetLeaderboardName);
    void GetLeaderboardForUserCharacters(const std::string& statisticName);
    void UpdateOldPlayerLeaderboardNum();
    void DownloadGlobalLeaderBoard();
    void DownloadSelfCountryLeaderBoard();
    void GetLeaderboard(const std::string& statisticName);
    void GetPlayerLeaderBoardResult(const std::vector<sf::backend::LeaderboardRow>& result,
                                    const std::string& statistciName);
    void GetLeaderBoardItemHeadIndex(const std::string& backendId, BackendPlayerInfoPtr pfi);
    void LoadImgFromInternet(const std::string& backendId, const std::string& avatUrl);
    void ClearLeaderBoardInfo(LeaderBoardType lbt);
    std::vector<BackendPlayerInfoPtr> GetHeadShotLeadboardInfoList() const;
    std::vector<BackendPlayerInfoPtr> GetSelfCountryLeaderBoardInfoList() const;
    BackendPlayerInfoPtr GetSelfHeadShotRankInfo() const { return selfHeadShotRankInfo; }
    BackendPlayerInfoPtr GetSelfKillRankInfo() const { return selfKillRankInfo; }
    void OwnRowResult(const std::string& statisticName, const std::vector<sf::backend::LeaderboardRow>& rows);

    // The display name as it is stored: "" -> "Guest", 1-2 characters padded, cut to 24.
    static std::string NormalisedDisplayName(const std::string& name);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The common logger of every failed request.
    static void BackendFailedCallBack(const std::string& what, const sf::backend::BackendError& error);

private:
    // One write of a key in flight at a time: the requests go out on several connections, and a
    // later save must not be overtaken by an earlier one. A value asked for meanwhile waits, and
    // only the newest of those is sent.
    struct KeyWrite {
        bool inFlight = false;
        std::optional<std::string> waiting;
    };
    void SendPublisherData(const std::string& key, const std::string& value);
    std::map<std::string, KeyWrite> publisherWrites_;

    sf::backend::BackendClient* Client() const;
    int* OlderCounter(const std::string& statisticName);
    int Draw(int low, int high);  // inclusive
    void ApplyPromotion(const std::string& key, const std::string& value);
    // The promoted games' icons: the content store's address for the icon's name, then the
    // download from that address (BackendManagerPromotion.cpp).
    std::function<void(const std::string&, std::function<void(std::optional<std::vector<std::uint8_t>>)>)>
    ContentIconSource();
};
