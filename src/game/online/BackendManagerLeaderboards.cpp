// The leaderboard side of BackendManager: uploading the lifetime totals, the player's own rows,
// the one-time move from the older boards, and the top-rows downloads for the window.
#include <algorithm>
#include <charconv>
#include <limits>

#include "game/ads/CacheFiles.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/online/BackendManager.h"
#include "game/online/GamePlayData.h"
#include "game/online/GuardedAnswer.h"
#include "game/online/RowAvatarPicture.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/web/WebRequests.h"

namespace {
using namespace sf::backend;

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

// A statistic is a whole number of at least zero; a value beyond that from the server is not ours.
bool PlausibleRow(const LeaderboardRow& row) { return row.position >= 0 && row.value >= 0 && !row.playerId.empty(); }
}  // namespace

void BackendManager::UpdateCurrentGameLeaderboard(int num, bool isHeadShoot) {
    ArchiveData& archive = ArchiveData::GetInstance();
    // Added in 64 bits so the sum cannot overflow: 2147483600 plus 100 gives 2147483700, which the
    // clamp below stores as 2147483647. A negative sum is stored as 0.
    const long long total = static_cast<long long>(isHeadShoot ? archive.GetHeadshotNum() : archive.GetKillNum()) + num;
    const int stored = static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
    if (isHeadShoot) archive.SetHeadshotNum(stored);
    else archive.SetKillNum(stored);
    // The archive is written first and the whole total is uploaded, not the level's count. A level
    // finished offline is therefore still contained in the next total that goes out.
    UpdatePlayerStatistics(stored, isHeadShoot ? globardHeadShotLeaderBoardName : globardKillLeaderBoardName);
}

// Needs both a client and a login. Otherwise the value is only logged, not queued, and a later
// call has to bring the total again.
void BackendManager::UpdatePlayerStatistics(int updateValue, const std::string& targetLeaderboardName) {
    BackendClient* client = Client();
    if (!client || !isLoginedBackend) {
        const bool headShot = targetLeaderboardName == globardHeadShotLeaderBoardName;
        sf::log::Error(std::string(kOfflineUploadLog) + (headShot ? kHeadShotBoard : kKillBoard) + " " +
                       std::to_string(updateValue));
        return;
    }
    // The board's name is captured by copy because the answer can arrive after the caller's string
    // is gone.
    client->UpdatePlayerStatistics({{targetLeaderboardName, updateValue}},
                                   Guarded<Done>(this, [targetLeaderboardName](BackendManager&, const Outcome<Done>& out) {
                                       if (out.ok()) sf::log::Info("Statistic uploaded: " + targetLeaderboardName);
                                       else BackendFailedCallBack("Statistic upload failed:", out.error);
                                   }));
}

// Asks for a single row around the player, which is why OwnRowResult looks only at the first. It
// serves the current and the older boards alike, and the name passed along tells them apart.
void BackendManager::GetLeaderboardForUserCharacters(const std::string& statisticName) {
    BackendClient* client = Client();
    if (!client) return;
    client->GetLeaderboardAroundPlayer(
        statisticName, BackendId(), 1,
        Guarded<std::vector<LeaderboardRow>>(this, [statisticName](BackendManager& m,
                                                                   const Outcome<std::vector<LeaderboardRow>>& out) {
            if (out.ok()) m.OwnRowResult(statisticName, *out.value);
            else BackendFailedCallBack("Own row read failed:", out.error);
        }));
}

// The pointer leads to a field of this manager. Null means the statistic is not one of the older
// boards, and OwnRowResult relies on that to choose what to do with a row.
int* BackendManager::OlderCounter(const std::string& statisticName) {
    if (statisticName == fristGlobardHeadShotLeaderBoardName) return &firstLeaderboardHeadshotNum;
    if (statisticName == fristGlobardKillLeaderBoardName) return &firstLeaderboardKillNum;
    if (statisticName == secondGlobardHeadShotLeaderBoardName) return &secondLeaderboardHeadshotNum;
    if (statisticName == secondGlobardKillLeaderBoardName) return &secondLeaderboardKillNum;
    return nullptr;
}

void BackendManager::OwnRowResult(const std::string& statisticName, const std::vector<LeaderboardRow>& rows) {
    int* older = OlderCounter(statisticName);
    // An older board without a usable row counts as 0 rather than staying at -1, since -1 means
    // "not answered yet" and would hold up the move for good. On a current board the rank info
    // already held is kept and no event is raised.
    if (rows.empty() || !PlausibleRow(rows.front())) {
        if (!rows.empty()) sf::log::Warning("An own row of " + statisticName + " is out of range; dropped");
        if (older) {
            *older = 0;
            UpdateOldPlayerLeaderboardNum();
        }
        return;
    }
    const LeaderboardRow& row = rows.front();
    auto info = std::make_shared<BackendPlayerInfo>();
    // The profile may not have been answered yet, so the name can still be empty. One of two bytes
    // or fewer gives way to the player id.
    info->displayName = selfDisPlayName.size() > kShortNameLength ? selfDisPlayName : BackendId();
    // Positions count from 0 and ranks from 1: position 0 is shown as rank 1.
    info->rank = row.position + 1;
    info->backendId = BackendId();
    info->maxRankItemCount = row.value;
    if (statisticName == globardHeadShotLeaderBoardName) selfHeadShotRankInfo = info;
    else if (statisticName == globardKillLeaderBoardName) selfKillRankInfo = info;
    else if (older) {
        *older = row.value;
        // Called after each older board's answer, in whatever order they come; the call that finds
        // all four counters filled does the move.
        UpdateOldPlayerLeaderboardNum();
    }
    Bus().TriggerEvent(EventStringEnum::OnSelfInfoChanged);
}

// Players of the earlier boards keep their totals: the two older values of each kind are added
// up once and become the current totals, and the flag keeps later logins from doing it again
// (also when a merged cloud record brought the flag meanwhile). A total the player has reached
// on this device since is never lowered by the move.
void BackendManager::UpdateOldPlayerLeaderboardNum() {
    // A counter still at -1 has had no answer. A failed read leaves it there, so no total is ever
    // built from only some of the boards.
    for (int counter : {firstLeaderboardHeadshotNum, firstLeaderboardKillNum, secondLeaderboardHeadshotNum,
                        secondLeaderboardKillNum})
        if (counter == -1) return;
    ArchiveData& archive = ArchiveData::GetInstance();
    if (archive.GetIsNeedDownLoadLeaderboard() != 0) return;
    // Takes the larger of the older sum and the local total. Older values 300 and 200 give 500, so
    // a local 120 becomes 500 while a local 650 stays. The addition is done in 64 bits and capped
    // at the largest int.
    const auto sum = [](int a, int b, int local) {
        const long long older = static_cast<long long>(a) + b;
        return static_cast<int>(std::min<long long>(std::max<long long>(older, local), std::numeric_limits<int>::max()));
    };
    const int headshots = sum(firstLeaderboardHeadshotNum, secondLeaderboardHeadshotNum, archive.GetHeadshotNum());
    const int kills = sum(firstLeaderboardKillNum, secondLeaderboardKillNum, archive.GetKillNum());
    UpdatePlayerStatistics(headshots, globardHeadShotLeaderBoardName);
    UpdatePlayerStatistics(kills, globardKillLeaderBoardName);
    // The flag and both totals are in the archive before listeners are told and before
    // SaveCloudData runs, so neither meets a half-finished move.
    archive.SetIsNeedDownLoadLeaderboard(1);
    archive.SetHeadshotNum(headshots);
    archive.SetKillNum(kills);
    Bus().TriggerEvent(EventStringEnum::OnSelfInfoChanged);
    GamePlayData::SaveCloudData();
}

void BackendManager::DownloadGlobalLeaderBoard() {
    isDownLoadingGlobalHeadShotLeaderBoard = true;
    GetLeaderboard(globardHeadShotLeaderBoardName);
}

// Despite its name this downloads the global kill board, the same one whose rows
// GetSelfCountryLeaderBoardInfoList returns.
void BackendManager::DownloadSelfCountryLeaderBoard() {
    isDownLoadingGlobalKillLeaderBoard = true;
    GetLeaderboard(globardKillLeaderBoardName);
}

void BackendManager::GetLeaderboard(const std::string& statisticName) {
    BackendClient* client = Client();
    if (!client) return;
    // Starts at position 0, the top of the board. The default of 100 rows matches kMaxBoardRank.
    client->GetLeaderboard(statisticName, 0, maxDownloadNum,
                           Guarded<std::vector<LeaderboardRow>>(
                               this, [statisticName](BackendManager& m, const Outcome<std::vector<LeaderboardRow>>& out) {
                                   if (out.ok()) m.GetPlayerLeaderBoardResult(*out.value, statisticName);
                                   else BackendFailedCallBack("Leaderboard download failed:", out.error);
                               }));
}

void BackendManager::GetPlayerLeaderBoardResult(const std::vector<LeaderboardRow>& result,
                                                const std::string& statistciName) {
    const bool headShot = statistciName == globardHeadShotLeaderBoardName;
    // The lines below treat whatever is not the head-shot board as the kill board, so other
    // statistics have to leave here, before any flag or cache is touched.
    if (!headShot && statistciName != globardKillLeaderBoardName) return;
    (headShot ? isDownLoadingGlobalHeadShotLeaderBoard : isDownLoadingGlobalKillLeaderBoard) = false;
    (headShot ? isNeedDownLoadGlobaHeadShotLeaderboard : isNeedDownLoadGlobaKillLeaderboard) = false;
    LeaderBoardCache& cache = headShot ? globalHeadShotLeaderBoardInfos : globalKillLeaderBoardInfos;
    for (const LeaderboardRow& row : result) {
        // One implausible row is skipped and the rest of the board is still used.
        if (!PlausibleRow(row)) {
            sf::log::Warning("A leaderboard row of " + statistciName + " is out of range; dropped");
            continue;
        }
        auto info = std::make_shared<BackendPlayerInfo>();
        info->backendId = row.playerId;
        info->displayName = row.displayName.empty() ? row.playerId : row.displayName;
        info->countryCode = row.profile.locations.empty() ? BackendPlayerInfo::kUnknownCountry
                                                          : row.profile.locations.front().countryCode;
        info->rank = row.position + 1;
        info->maxRankItemCount = row.value;
        // Position 99 becomes rank 100 and is kept; position 100 becomes rank 101 and is dropped
        // before it reaches the cache. A row that Insert turns down also starts no avatar
        // requests.
        if (info->rank > kMaxBoardRank || !cache.Insert(info)) continue;
        // The own rank info shares this object with the avatar index request below, so an index
        // that arrives later shows up there too.
        if (row.playerId == BackendId()) (headShot ? selfHeadShotRankInfo : selfKillRankInfo) = info;
        if (row.profile.avatarUrl.size() >= kMinAvatarUrlLength) LoadImgFromInternet(row.playerId, row.profile.avatarUrl);
        GetLeaderBoardItemHeadIndex(row.playerId, info);
    }
    // Raised once for the whole board, without waiting for avatars. Pictures and avatar indices
    // are announced by events of their own as they arrive.
    Bus().TriggerEvent(EventStringEnum::OnBackendLeaderBoardChanged);
}

// Sends one publisher data request per accepted row. The callback holds a shared pointer, so the
// row's info stays alive until the answer even if the board is cleared meanwhile.
void BackendManager::GetLeaderBoardItemHeadIndex(const std::string& backendId, BackendPlayerInfoPtr pfi) {
    ClientGetUserPublisherData(backendId, [backendId, pfi](bool ok, const TextMap* data) {
        if (!ok || !data) return;
        const auto found = data->find(kHeadSpriteIndexKey);
        if (found == data->end()) {
            sf::log::Info(kNoHeadIndexLog);
            return;
        }
        int index = 0;
        const std::string& text = found->second;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
        // The whole text has to be one number that fits an int. "12" gives 12, while "12abc" stops
        // before the end and is dropped, as are an empty text and a number too large. A minus sign
        // is accepted, so the index can be negative.
        if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) {
            sf::log::Warning("A HeadSpriteIndex that is not a number is dropped");
            return;
        }
        pfi->displayHeadIndex = index;
        // The index is stored before the event, so a listener reading the row finds the same value
        // the event carries.
        Bus().TriggerEvent(EventStringEnum::OnBackendHeadDownloadSuccess, backendId, index);
    });
}

// The picture goes to the player's cached row (the head-shot board's first, then the kill
// board's) and the rows on screen hear of it; a player no longer cached (the board refreshed
// meanwhile) gets nothing. The rows draw their avatar from the avatar index.
void BackendManager::LoadImgFromInternet(const std::string& backendId, const std::string& avatUrl) {
    if (!row_avatar::IsFetchable(avatUrl)) {
        sf::log::Warning(std::string(kAvatarAddressRefusedLog) + backendId);
        return;
    }
    sf::web::WebRequest request;
    request.url = avatUrl;
    // Limits the size of the answer, since the address comes from another player's profile.
    request.maxBytes = cache_files::kMaxPictureBytes;
    // The request can outlive the manager, so the callback holds a reference and checks it instead
    // of using a raw pointer.
    sf::web::WebRequests::Send(std::move(request), [self = sf::Ref<BackendManager>(this),
                                                    backendId](const sf::web::WebResponse& answer) {
        BackendManager* manager = self.Get();
        if (!manager) return;
        if (!answer.Ok()) {
            sf::log::Info("Avatar picture not downloaded (" +
                          (answer.error.empty() ? "status " + std::to_string(answer.status) : answer.error) +
                          "): " + backendId);
            return;
        }
        // Looked up when the answer arrives rather than captured at the start, so the picture goes
        // to the row cached now. A player on both boards gets it on the head-shot row only.
        BackendPlayerInfoPtr row = manager->globalHeadShotLeaderBoardInfos.Find(backendId);
        if (!row) row = manager->globalKillLeaderBoardInfos.Find(backendId);
        if (!row) {
            sf::log::Info(std::string(kAvatarRowGoneLog) + backendId);
            return;
        }
        // Decoded only once a row is known to want it. A null result means the data was not
        // accepted, and the row keeps the picture it had.
        std::shared_ptr<sf::Texture> picture = row_avatar::Decode(answer.body);
        if (!picture) {
            sf::log::Warning(std::string(kAvatarPictureRefusedLog) + backendId);
            return;
        }
        row->playerHeadSprite = std::move(picture);
        Bus().TriggerEvent(EventStringEnum::OnLeaderboardPlayerInfoChanged, row);
    });
}

// Empties the cached rows of one board; the player's own rank info and the download flags stay as
// they are. Other board types change nothing.
void BackendManager::ClearLeaderBoardInfo(LeaderBoardType lbt) {
    if (lbt == LeaderBoardType::HeadShot) globalHeadShotLeaderBoardInfos.Clear();
    else if (lbt == LeaderBoardType::Kill) globalKillLeaderBoardInfos.Clear();
}

std::vector<BackendPlayerInfoPtr> BackendManager::GetHeadShotLeadboardInfoList() const {
    return globalHeadShotLeaderBoardInfos.Rows();
}

std::vector<BackendPlayerInfoPtr> BackendManager::GetSelfCountryLeaderBoardInfoList() const {
    return globalKillLeaderBoardInfos.Rows();
}
