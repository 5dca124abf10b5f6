// The leaderboard side of the backend session against a real server: what a level uploads, the
// one-time move of the older totals, and how downloaded rows are cached.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"

namespace {
using Row = sf::backend::LeaderboardRow;

class LeaderboardDataTest : public sftest::OnlineTest {
protected:
    ArchiveData& archive = ArchiveData::GetInstance();
    static constexpr const char* kHeadShots = BackendManager::globardHeadShotLeaderBoardName;
    static constexpr const char* kKills = BackendManager::globardKillLeaderBoardName;
};

// The results panel asks for the head-shot board only after a level with head shots.
TEST_F(LeaderboardDataTest, ALevelsKillsUploadTheNewLifetimeTotalOnly) {
    // Looked up before the game logs in and then remembered. StatisticOf needs the id, and a first
    // lookup later on would log in as the device and end the game's session.
    IdOf(kDevice);
    // With the flag at 1 the start does not read the older boards, so the 10 kills set next are
    // the total the level adds to.
    archive.SetIsNeedDownLoadLeaderboard(1);
    archive.SetKillNum(10);
    BackendManager& manager = StartRun();

    // The second argument picks the total: false adds to the kills, true to the head shots. Here
    // 10 + 5 gives 15.
    manager.UpdateCurrentGameLeaderboard(5, false);
    ASSERT_TRUE(Settle());

    EXPECT_EQ(archive.GetKillNum(), 15);
    EXPECT_EQ(StatisticOf(kDevice, kKills), 15);
    // No value at all, rather than 0: the head-shot board was never written for this player.
    EXPECT_EQ(StatisticOf(kDevice, kHeadShots), std::nullopt);
}

TEST_F(LeaderboardDataTest, OfflineTheTotalsStillGrowInTheArchive) {
    // StartRun is not usable here, since it waits for a login that cannot come without a backend;
    // the manager is created directly instead.
    sf::backend::SetGameBackend(nullptr);
    BackendManager& manager = BackendManager::Ensure();
    manager.UpdateCurrentGameLeaderboard(2, true);
    manager.UpdateCurrentGameLeaderboard(3, false);
    EXPECT_EQ(archive.GetHeadshotNum(), 2);
    EXPECT_EQ(archive.GetKillNum(), 3);
}

TEST_F(LeaderboardDataTest, TheOlderTotalsMoveOnceToTheCurrentBoards) {
    // WriteStatistic logs in as the device and remembers its id, so these writes come before
    // StartRun and no separate IdOf call is needed.
    WriteStatistic(kDevice, BackendManager::fristGlobardHeadShotLeaderBoardName, 30);
    WriteStatistic(kDevice, BackendManager::secondGlobardHeadShotLeaderBoardName, 12);
    WriteStatistic(kDevice, BackendManager::fristGlobardKillLeaderBoardName, 100);
    // no second kill row: it counts as 0

    StartRun();

    // The two older head-shot boards are added together: 30 + 12 = 42. The kills are 100 + 0.
    EXPECT_EQ(archive.GetHeadshotNum(), 42);
    EXPECT_EQ(archive.GetKillNum(), 100);
    // The move sets the flag in the archive and in the cloud record, which is what keeps it from
    // happening twice.
    EXPECT_EQ(archive.GetIsNeedDownLoadLeaderboard(), 1);
    EXPECT_EQ(StatisticOf(kDevice, kHeadShots), 42);
    EXPECT_EQ(StatisticOf(kDevice, kKills), 100);
    const auto record = CloudRecordOf(kDevice);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["HeadshotNum"], 42);
    EXPECT_EQ((*record)["IsNeedDownLoadLeaderboard"], 1);

    // The next start does not read the older boards again.
    WriteStatistic(kDevice, BackendManager::secondGlobardKillLeaderBoardName, 500);
    BackendManager& again = RestartRun();
    // Both fields still hold -1, the value they have when no older board was read. The 500 written
    // just before would otherwise have raised the kills above 100.
    EXPECT_EQ(again.firstLeaderboardHeadshotNum, -1);
    EXPECT_EQ(again.secondLeaderboardKillNum, -1);
    EXPECT_EQ(archive.GetKillNum(), 100);
}

TEST_F(LeaderboardDataTest, DownloadedRowsAreCachedInOrderWithoutRank101OrRepeats) {
    IdOf(kDevice);
    archive.SetIsNeedDownLoadLeaderboard(1);
    BackendManager& manager = StartRun();
    // Positions count from 0 while the cached rank counts from 1, so Ana at position 0 is expected
    // at rank 1.
    Row named{"P-A", "Ana", 0, 90, {}};
    named.profile.locations.push_back({"BR"});
    const Row nameless{"P-B", "", 1, 80, {}};
    const Row repeated{"P-A", "Ana again", 2, 70, {}};
    // Needs the id the login gave, so the rows can only be built after StartRun.
    const Row own{manager.BackendId(), "me", 3, 60, {}};
    // Position 100 would be rank 101, one past the last rank that is kept.
    const Row beyond{"P-C", "Late", 100, 1, {}};
    // Its position is fine; the negative value alone gets it left out.
    const Row negative{"P-D", "Bad", 4, -5, {}};

    manager.GetPlayerLeaderBoardResult({named, nameless, repeated, own, beyond, negative}, kKills);

    const auto rows = manager.GetSelfCountryLeaderBoardInfoList();
    // Six rows go in and three stay: the repeat, rank 101 and the negative value are gone. For the
    // repeated id the first row wins, with its name and its 90.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->displayName, "Ana");
    EXPECT_EQ(rows[0]->countryCode, "BR");
    EXPECT_EQ(rows[0]->rank, 1);
    EXPECT_EQ(rows[0]->maxRankItemCount, 90);
    // A row without a name shows the player's id, and one without a location gets the country
    // "UnKnown".
    EXPECT_EQ(rows[1]->displayName, "P-B");
    EXPECT_EQ(rows[1]->countryCode, "UnKnown");
    EXPECT_EQ(rows[2]->backendId, manager.BackendId());
    // The player's own rank is the cached row itself and not a second record.
    EXPECT_EQ(manager.GetSelfKillRankInfo(), rows[2]);
    EXPECT_FALSE(manager.isNeedDownLoadGlobaKillLeaderboard);
    EXPECT_TRUE(manager.GetHeadShotLeadboardInfoList().empty());
}

TEST_F(LeaderboardDataTest, ADownloadBringsEachRowsAvatarIndexFromItsPublisherData) {
    // The three avatar cases are a number, text that is not a number, and no value stored at all.
    // The kills are out of order on purpose, so the sorting has to come from the download.
    const struct {
        const char* device;
        int kills;
        const char* headIndex;
    } others[] = {{"other-1", 50, "4"}, {"other-2", 70, "not a number"}, {"other-3", 60, nullptr}};
    for (const auto& o : others) {
        WriteStatistic(o.device, kKills, o.kills);
        if (o.headIndex) WritePublisherValue(o.device, BackendManager::kHeadSpriteIndexKey, o.headIndex);
    }
    IdOf(kDevice);
    archive.SetIsNeedDownLoadLeaderboard(1);
    BackendManager& manager = StartRun();
    std::vector<std::pair<std::string, int>> heard;
    // The callback writes to a local of this test and is not removed here; the fixture's TearDown
    // clears the event manager before the next test.
    EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
        EventStringEnum::OnBackendHeadDownloadSuccess,
        EventCallback<std::string, int>(this, "heard", [&](std::string id, int index) { heard.emplace_back(id, index); }));

    manager.DownloadSelfCountryLeaderBoard();
    // The flag is up as soon as the call returns, before a frame has run, and is down again once
    // everything is answered.
    EXPECT_TRUE(manager.isDownLoadingGlobalKillLeaderBoard);
    ASSERT_TRUE(Settle());

    const auto rows = manager.GetSelfCountryLeaderBoardInfoList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->backendId, IdOf("other-2"));
    EXPECT_EQ(rows[1]->backendId, IdOf("other-3"));
    EXPECT_EQ(rows[2]->backendId, IdOf("other-1"));
    EXPECT_EQ(rows[2]->displayHeadIndex, 4);
    // A value that is no number leaves the index at -1 and raises no event, so only other-1 is
    // heard below.
    EXPECT_EQ(rows[0]->displayHeadIndex, -1);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{IdOf("other-1"), 4}}));
    EXPECT_FALSE(manager.isDownLoadingGlobalKillLeaderBoard);
}

}  // namespace
