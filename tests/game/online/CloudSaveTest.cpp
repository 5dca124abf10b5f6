// The backend session and the cloud save against a real server: a new device, the merge of
// the cloud record with the archive by save version, records the merge must refuse, and saves
// made before the cloud record was read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "OnlineFixture.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/ResourceManager.h"
#include "game/online/CloudRecord.h"
#include "game/online/GamePlayData.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/store/Prefs.h"

namespace {
using nlohmann::json;

// Most tests here prepare a cloud record, the archive or both, start a run that logs in, and then
// compare the two sides. Record and LocalProgress differ in coins, weapon, first map level and
// avatar, so any of these values tells which side it came from: 5000 coins are the cloud's, 120
// the archive's.
class CloudSaveTest : public sftest::OnlineTest {
protected:
    // Two tests call TearDown and SetUp again inside a loop and go on using this reference, so the
    // archive object has to outlive both calls.
    ArchiveData& archive = ArchiveData::GetInstance();

    // A record as another device would have uploaded it.
    static json Record(int version) {
        // The lists hold one entry for each of the seven maps, in map order: map 1 is at level 12,
        // map 2 at level 3, and maps 1 to 5 are unlocked. Tests change single fields of this
        // record, so it has to stay valid as a whole.
        return {{"SavedDataVersion", version}, {"Weapon", "1101"},         {"PlayerMoney", 5000},
                {"PlayerMapLevel", "12,3,1,1,1,1,1"}, {"MapIsUnlocked", "1,1,1,1,1,0,0"}, {"HeadshotNum", 40},
                {"KillNum", 90},        {"HeadIndex", 3},            {"IsNeedDownLoadLeaderboard", 1},
                {"Grenade", 7}};
    }
    // The leaderboard flag matters for the version numbers. With it at 0 the move of older totals
    // would save once more during the login, and the versions expected after a merge would be one
    // too low.
    void LocalProgress(int version) {
        archive.SetLocalSavedVersion(version);
        archive.SetPlayerMoney(120);
        archive.SetMapLevel("ChooseMapBtn1", 2);
        archive.SetSelfHeadSpriteIndex(2);
        sf::Prefs::SetString(WeaponManager::kWeaponKey, "1100");
        archive.SetIsNeedDownLoadLeaderboard(1);  // moved its older totals long ago
    }
};

TEST_F(CloudSaveTest, ANewDeviceGetsANameAnAvatarAndUploadsVersionOne) {
    IdOf(kDevice);
    // The first upload happens inside StartRun, so the capture must be in place before it.
    sf::log::Capture log;
    BackendManager& manager = StartRun();

    const std::string name = manager.GetSelfDisPlayName();
    // The name is the six letters of Player followed by a number from 1000 to 9999, which always
    // has four digits, hence ten characters.
    ASSERT_EQ(name.size(), 10u) << name;
    EXPECT_EQ(name.substr(0, 6), "Player");
    const int number = std::stoi(name.substr(6));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9999);
    EXPECT_EQ(archive.GetSelfName(), name);

    // Avatars are numbered from 1 up to and including the number of pictures, so 0 is not a valid
    // choice here.
    const int pictures = static_cast<int>(ResourceManager::GetInstance().GetHeadSprites().size());
    const int avatar = archive.GetSelfHeadSpriteIndex();
    EXPECT_GE(avatar, 1);
    EXPECT_LE(avatar, pictures);
    EXPECT_EQ(PublisherValue(kDevice, BackendManager::kHeadSpriteIndexKey), std::to_string(avatar));

    // The first upload is version 1; the move of the (empty) older totals saves once more.
    const auto first = std::find_if(log.Lines().begin(), log.Lines().end(),
                                    [](const std::string& line) { return line.find("Uploading the cloud save") != std::string::npos; });
    ASSERT_NE(first, log.Lines().end());
    EXPECT_NE(first->find("version 1"), std::string::npos) << *first;
    const auto record = CloudRecordOf(kDevice);
    ASSERT_TRUE(record);
    // The cloud is compared with the archive's current version and not with 1, because the second
    // save has already raised both.
    EXPECT_EQ((*record)["SavedDataVersion"], archive.GetLocalSavedVersion());
    EXPECT_EQ((*record)["IsNeedDownLoadLeaderboard"], 1);
    EXPECT_TRUE(manager.isFirstDownDownData);
}

TEST_F(CloudSaveTest, TheRecordIsWrittenInItsFieldOrderWithMapsFiveToSevenFromTheArchive) {
    sf::Prefs::SetString(WeaponManager::kWeaponKey, "1101");
    archive.SetPlayerMoney(77);
    for (int map = 1; map <= 7; ++map) archive.SetMapLevel("ChooseMapBtn" + std::to_string(map), map);
    archive.SetIsUnLockedNum("ChooseMapBtn6", 1);
    archive.SetHeadshotNum(4);
    archive.SetKillNum(9);
    archive.SetSelfHeadSpriteIndex(5);
    archive.SetGrenadeNum(2);
    // The whole text is compared, so a change in field order or spacing fails as well. The seven
    // levels differ from one another to expose a swapped position. Just map 6 is unlocked by hand:
    // maps 1 to 4 come out as 1 without a call, while 5 and 7 stay 0.
    EXPECT_EQ(GamePlayData::BuildRecord(0),
              R"({"SavedDataVersion":1,"Weapon":"1101","PlayerMoney":77,"PlayerMapLevel":"1,2,3,4,5,6,7",)"
              R"("MapIsUnlocked":"1,1,1,1,0,1,0","HeadshotNum":4,"KillNum":9,"HeadIndex":5,)"
              R"("IsNeedDownLoadLeaderboard":0,"Grenade":2})");
}

// cloud version, local version -> what the archive and the cloud hold after the login.
TEST_F(CloudSaveTest, TheHigherVersionWins) {
    // The equal case relies on the two sides holding different coins, 120 and 5000, so a copy in
    // either direction would show.
    struct Case {
        int cloud, local;
        int expectedLocalVersion, expectedCloudVersion, expectedMoney, expectedCloudMoney;
    };
    const Case cases[] = {
        {5, 3, 5, 5, 5000, 5000},  // the cloud wins: every field adopted, nothing uploaded
        {3, 5, 6, 6, 120, 120},    // the archive wins: uploaded as version 6
        {4, 4, 4, 4, 120, 5000},   // equal: neither side changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cloud " << c.cloud << " local " << c.local);
        // The first pass closes the SetUp that gtest ran, and gtest's own TearDown closes the last
        // one made here. Each case so starts from a fresh fixture, and its own device id, such as
        // merge-5-3, keeps it away from the records of the other cases.
        TearDown();
        SetUp();
        const std::string device = "merge-" + std::to_string(c.cloud) + "-" + std::to_string(c.local);
        sf::backend::SetDeviceIdOverride(device);
        WritePublisherValue(device, BackendManager::rkPlayerData, Record(c.cloud).dump());
        LocalProgress(c.local);

        StartRun();

        EXPECT_EQ(archive.GetLocalSavedVersion(), c.expectedLocalVersion);
        EXPECT_EQ(archive.GetPlayerMoney(), c.expectedMoney);
        const auto cloud = CloudRecordOf(device);
        ASSERT_TRUE(cloud);
        EXPECT_EQ((*cloud)["SavedDataVersion"], c.expectedCloudVersion);
        EXPECT_EQ((*cloud)["PlayerMoney"], c.expectedCloudMoney);
    }
}

TEST_F(CloudSaveTest, AnAdoptedRecordSetsEveryFieldAndAnnouncesIt) {
    WritePublisherValue(kDevice, BackendManager::rkPlayerData, Record(5).dump());
    LocalProgress(3);
    std::vector<std::string> heard;
    auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
    // Both listeners are added before the run starts, because the merge announces its changes
    // during the login.
    bus.AddEventListener("On_OnUnlockMapByCost", EventCallback<>(this, "unlock", [&] { heard.push_back("unlock"); }));
    bus.AddEventListener("ON_MONEYNUM_CHANGED", EventCallback<int>(this, "money", [&](int v) { heard.push_back("money " + std::to_string(v)); }));

    StartRun();

    EXPECT_EQ(sf::Prefs::GetString(WeaponManager::kWeaponKey), "1101");
    EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn1"), 12);
    EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn2"), 3);
    EXPECT_EQ(archive.GetIsUnLockedNum("ChooseMapBtn5"), 1);
    EXPECT_EQ(archive.GetIsUnLockedNum("ChooseMapBtn6"), 0);
    EXPECT_EQ(archive.GetHeadshotNum(), 40);
    EXPECT_EQ(archive.GetKillNum(), 90);
    EXPECT_EQ(archive.GetSelfHeadSpriteIndex(), 3);
    EXPECT_EQ(archive.GetIsNeedDownLoadLeaderboard(), 1);
    EXPECT_EQ(archive.GetGrenadeNum(), 7);
    // Each event is heard once, the unlock first. The money event carries 0 and not the 5000 coins
    // just adopted, so a listener that wants the total has to read it from the archive.
    EXPECT_EQ(heard, (std::vector<std::string>{"unlock", "money 0"}));
}

// A player not yet given an avatar uploads HeadIndex -1; the merge on another device reads it.
TEST_F(CloudSaveTest, TheRecordOfAPlayerWithoutAnAvatarYetIsMerged) {
    const std::string fresh = GamePlayData::BuildRecord(1);
    ASSERT_NE(fresh.find(R"("HeadIndex":-1)"), std::string::npos) << fresh;
    const auto read = CloudRecord::Parse(fresh, nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->headIndex, ArchiveData::kNoHeadIndex);
    json record = Record(5);
    record["HeadIndex"] = -1;
    WritePublisherValue(kDevice, BackendManager::rkPlayerData, record.dump());
    LocalProgress(3);
    StartRun();
    // The cloud's coins in the archive prove that the record was adopted and that an avatar of -1
    // did not get it refused.
    EXPECT_EQ(archive.GetPlayerMoney(), 5000);
}

// The store refuses a write in the middle of the merge (as a crash would cut it short): none
// of the record is adopted, so the archive never holds the cloud's weapons with its own coins.
TEST_F(CloudSaveTest, AMergeCutShortAdoptsNothing) {
    LocalProgress(3);
    sqlite3* db = nullptr;
    // This is a second connection to the store's own file. A trigger is part of the database
    // schema, so it also acts on what the store writes through its own connection.
    ASSERT_EQ(sqlite3_open(sf::Prefs::Store().Path().c_str(), &db), SQLITE_OK);
    // A key is inserted when it is new and updated when it exists, so both kinds of write need a
    // trigger. ABORT undoes just the failing statement, so any fields written before KillNum go
    // back to their old values only if the merge rolls back its whole transaction.
    for (const char* event : {"INSERT", "UPDATE"}) {
        const std::string trigger = std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event +
                                    " ON prefs WHEN NEW.key = 'KillNum' BEGIN SELECT RAISE(ABORT, 'disk full'); END";
        ASSERT_EQ(sqlite3_exec(db, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(db);
    // The merge is called directly, without a login, so that the exception reaches the test.
    const sf::backend::TextMap cloud{{BackendManager::rkPlayerData, Record(5).dump()}};
    EXPECT_THROW(GamePlayData::DealBackendSavedData(&cloud), sf::StoreWriteError);
    EXPECT_EQ(sf::Prefs::GetString(WeaponManager::kWeaponKey), "1100");
    EXPECT_EQ(archive.GetPlayerMoney(), 120);
    EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn1"), 2);
    EXPECT_EQ(archive.GetLocalSavedVersion(), 3);
}

// A bad entry is skipped and the next number takes its place. From 4,x,2 map 1 gets 4 and map 2
// gets 2; the list then ends, and map 3 keeps its 9.
TEST_F(CloudSaveTest, AMapListEntryThatIsNotANumberDoesNotUseUpAMap) {
    json record = Record(5);
    record["PlayerMapLevel"] = "4,x,2";
    WritePublisherValue(kDevice, BackendManager::rkPlayerData, record.dump());
    archive.SetMapLevel("ChooseMapBtn3", 9);

    StartRun();

    EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn1"), 4);
    EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn2"), 2);
    EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn3"), 9);
}

// Each of these is refused whole: the archive keeps every value and nothing is uploaded over it.
TEST_F(CloudSaveTest, ARecordThatDoesNotReadIsNotMergedAtAll) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each record made here has version 9 against the archive's 3, so it would win the merge if it
    // could be read. Its refusal can then come only from the one field that was changed.
    auto with = [](const char* key, json value) {
        json r = Record(9);
        r[key] = std::move(value);
        return r.dump();
    };
    // A number out of range refuses the whole record, unlike a list entry that is no number, which
    // is merely skipped. 5000000000 is a sound JSON number but exceeds 2147483647, the largest
    // signed 32-bit value.
    const Case cases[] = {
        {"version not a number", with("SavedDataVersion", "nine")},
        {"version with a fraction", with("SavedDataVersion", 9.5)},
        {"not JSON", "{\"SavedDataVersion\":9,"},
        {"not an object", "[9]"},
        {"coins of the wrong type", with("PlayerMoney", "5000")},
        {"negative coins", with("PlayerMoney", -1)},
        {"coins beyond 32 bits", with("PlayerMoney", 5000000000LL)},
        {"a level beyond the map", with("PlayerMapLevel", "41,1")},
        {"too many maps", with("PlayerMapLevel", "1,1,1,1,1,1,1,1")},
        {"an unlock flag of 2", with("MapIsUnlocked", "1,1,1,1,2")},
        {"a weapon string that is not one", with("Weapon", "11<script>")},
        {"a missing kill total", [] { json r = Record(9); r.erase("KillNum"); return r.dump(); }()},
        {"a huge record", with("Weapon", std::string(10000, '1'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The distance of the case from the start of the array is its index, which gives bad-0,
        // bad-1 and so on.
        const std::string device = std::string("bad-") + std::to_string(&c - cases);
        sf::backend::SetDeviceIdOverride(device);
        WritePublisherValue(device, BackendManager::rkPlayerData, c.text);
        LocalProgress(3);

        StartRun();

        EXPECT_EQ(archive.GetLocalSavedVersion(), 3);
        EXPECT_EQ(archive.GetPlayerMoney(), 120);
        EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn1"), 2);
        EXPECT_EQ(sf::Prefs::GetString(WeaponManager::kWeaponKey), "1100");
        // The cloud text must be unchanged to the byte. A device that took a refused record for a
        // missing one would upload its own over it.
        EXPECT_EQ(PublisherValue(device, BackendManager::rkPlayerData), c.text);
    }
}

// The higher version wins a merge, so counting up while the cloud is unread would be harmful. Two
// such saves would lift 3 to 5, and the archive would then beat a cloud record of version 4 that
// it had never seen.
TEST_F(CloudSaveTest, SavesBeforeTheCloudRecordIsReadNeitherUploadNorRaiseTheVersion) {
    sf::backend::SetGameBackend(nullptr);  // offline: no login, no read
    LocalProgress(3);
    IdOf(kDevice);
    sf::log::Capture log;
    BackendManager::Ensure();
    // Fifty steps of 0.02 seconds make one second of game time.
    for (int frame = 0; frame < 50; ++frame) sf::Engine::Get().Step(0.02f);  // a while of play

    GamePlayData::SaveCloudData();
    GamePlayData::SaveCloudData();

    EXPECT_EQ(archive.GetLocalSavedVersion(), 3);
    // Each refused save logs its own line, so two calls give two.
    EXPECT_EQ(log.Count(GamePlayData::kCannotUploadLog), 2u);
    EXPECT_FALSE(PublisherValue(kDevice, BackendManager::rkPlayerData));
}

TEST_F(CloudSaveTest, EverySaveAfterTheReadRaisesTheVersionAndUploads) {
    IdOf(kDevice);
    // With the older totals marked as moved, the login makes just the first upload, version 1. The
    // two saves below then make versions 2 and 3.
    archive.SetIsNeedDownLoadLeaderboard(1);
    StartRun();
    archive.SetPlayerMoney(333);
    GamePlayData::SaveCloudData();
    GamePlayData::SaveCloudData();
    // The uploads finish some time after SaveCloudData returns, so the cloud is read only once
    // they have settled.
    ASSERT_TRUE(Settle());

    EXPECT_EQ(archive.GetLocalSavedVersion(), 3);
    const auto cloud = CloudRecordOf(kDevice);
    ASSERT_TRUE(cloud);
    EXPECT_EQ((*cloud)["SavedDataVersion"], 3);
    EXPECT_EQ((*cloud)["PlayerMoney"], 333);
}

}  // namespace
