// The player archive: fresh-install defaults, its keys, the coin spending rule and the switches.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/online/GamePlayData.h"
#include "platform/engine/Log.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/store/TempPrefs.h"

namespace {

using sf::Prefs;

// All the tests share the one ArchiveData singleton, so a test's isolation rests on the temporary
// preferences of the base fixture and not on a fresh archive object.
class ArchiveDataTest : public sftest::TempPrefsTest {
protected:
    ArchiveData& archive = ArchiveData::GetInstance();
};

// Each getter is wrapped in a closure that answers text, so integers, floats, switches and strings
// can share one table and one comparison loop.
TEST_F(ArchiveDataTest, FreshInstallReadsEveryDefaultAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<std::string()> read;
        std::string expected;
    };
    // PrintToString puts quotation marks around a std::string, so the getters that already return
    // text are compared directly and only the other types go through this helper. The expected
    // sensitivity goes through it as well, which keeps the float's printed form out of the table.
    auto text = [](auto value) { return ::testing::PrintToString(value); };
    std::vector<Case> cases = {
        {"coins", [&] { return text(archive.GetPlayerMoney()); }, "0"},
        {"grenades", [&] { return text(archive.GetGrenadeNum()); }, "1"},
        {"unlock flag", [&] { return text(archive.GetIsUnLockedNum("ChooseMapBtn5")); }, "0"},
        {"chosen map", [&] { return archive.GetChooseMapName(); }, ""},
        {"try weapon", [&] { return archive.GetPlayerTryWeaponName(); }, "null"},
        {"headshots", [&] { return text(archive.GetHeadshotNum()); }, "0"},
        {"kills", [&] { return text(archive.GetKillNum()); }, "0"},
        {"sensitivity", [&] { return text(archive.GetSensivityValue()); }, text(0.2f)},
        {"music", [&] { return text(archive.GetMusicIsOn()); }, "true"},
        {"sound", [&] { return text(archive.GetSoundIsOn()); }, "true"},
        {"lower scene resolution", [&] { return text(archive.GetLowResolutionScene()); }, "false"},
        {"rated", [&] { return text(archive.GetIsRateUsFiveStars()); }, "false"},
        {"name", [&] { return archive.GetSelfName(); }, ""},
        {"avatar", [&] { return text(archive.GetSelfHeadSpriteIndex()); }, "-1"},
        {"country", [&] { return archive.GetSelfCountryCode(); }, ""},
        {"leaderboard flag", [&] { return text(archive.GetIsNeedDownLoadLeaderboard()); }, "0"},
        {"save version", [&] { return text(archive.GetLocalSavedVersion()); }, "0"},
    };
    // Progress starts at 1 on each of the seven maps, unlike the unlock flag, which starts at 0.
    // The name is captured by value because the closure runs after this loop's string is gone.
    for (int map = 1; map <= 7; ++map) {
        const std::string name = "ChooseMapBtn" + std::to_string(map);
        cases.push_back({"progress", [this, name] { return ::testing::PrintToString(archive.GetMapLevel(name)); }, "1"});
    }
    for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
    // The probe asks with a default that the getter never uses: had GetPlayerMoney stored its 0,
    // the answer here would be 0 and not -7.
    EXPECT_EQ(Prefs::GetInt("PlayerMoney", -7), -7) << "a read must not store its default";
}

// The counters get different numbers, 11 to 18, so two setters that swapped their keys would both
// show up as wrong values.
TEST_F(ArchiveDataTest, EachValueIsStoredUnderItsOwnKey) {
    // Other scripts and the cloud save read these keys directly, so they must not drift.
    archive.SetPlayerMoney(11);
    archive.SetGrenadeNum(12);
    // Progress is stored under the bare map name, while the unlock flag puts a prefix before it.
    // Without that prefix, the two values of one map would overwrite each other.
    archive.SetMapLevel("ChooseMapBtn3", 13);
    archive.SetIsUnLockedNum("ChooseMapBtn6", 1);
    archive.SetHeadshotNum(14);
    archive.SetKillNum(15);
    archive.SetSelfHeadSpriteIndex(16);
    archive.SetIsNeedDownLoadLeaderboard(17);
    archive.SetLocalSavedVersion(18);
    archive.SetIsRateUsFiveStars(true);
    archive.SetSensivityValue(0.7f);
    archive.SetChooseMapName("ChooseMapBtn2");
    archive.SetPlayerTryWeaponName("M4");
    archive.SetSelfName("Player0042");
    archive.SetSelfCountryCode("PT");

    // The spelling of each key is part of the stored format, odd or not: renaming one would leave
    // the values already saved under it unread. The fallback of -1 equals no expected number, so a
    // key that was never written fails too.
    const std::vector<std::pair<const char*, int>> ints = {
        {"PlayerMoney", 11},      {"RkShootGrenadeNum", 12}, {"ChooseMapBtn3", 13},
        {"IsCostMapss_ChooseMapBtn6", 1}, {"HeadshotNum", 14}, {"KillNum", 15},
        {"SelfHeadIndex", 16},    {"IsNeedDownLoadLeaderboard", 17}, {"SavedDataVersion", 18},
        {"isRated", 1},
    };
    for (const auto& [key, value] : ints) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Sensivity", -1.0f), 0.7f);
    EXPECT_EQ(Prefs::GetString("ChooseMapName"), "ChooseMapBtn2");
    EXPECT_EQ(Prefs::GetString("TryWeaponString"), "M4");
    EXPECT_EQ(Prefs::GetString("SelfName"), "Player0042");
    EXPECT_EQ(Prefs::GetString("SelfCountryCode"), "PT");
}

// Adds a listener for the balance event to the archive fixture, so a test can see which old
// balance was announced and how many times.
class UseMoneyTest : public ArchiveDataTest {
protected:
    void SetUp() override {
        ArchiveDataTest::SetUp();
        Bus().AddEventListener<int>(EventStringEnum::OnMoneyNumChanged, Listener());
    }
    // The dispatcher is reached through a singleton and the callback captures this fixture, so the
    // listener has to go before the fixture does; a later event would otherwise call into a
    // destroyed object.
    void TearDown() override {
        Bus().RemoveEventListener<int>(EventStringEnum::OnMoneyNumChanged, Listener());
        ArchiveDataTest::TearDown();
    }
    static EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }
    // A new callback is built on each call, for adding and for removing alike. Lambdas cannot be
    // compared, so the owner pointer and the name are what ties the two together; both must stay
    // the same in each call.
    EventCallback<int> Listener() {
        return EventCallback<int>(this, "RecordOldBalance", [this](int old) { announced.push_back(old); });
    }

    std::vector<int> announced;
};

TEST_F(UseMoneyTest, ClampsTheBalanceAndAnnouncesTheOldOne) {
    struct Case {
        int balance;
        int moneyUse;
        int expected;
    };
    // The new balance is the old one minus the amount, held between 0 and INT_MAX. 300 - 500 gives
    // -200, which becomes 0, and 100 + INT_MAX is stopped at INT_MAX. INT_MIN has a row of its own
    // because its negation does not fit in an int.
    const Case cases[] = {
        {300, 500, 0},             // spending more than there is leaves nothing
        {100, -900, 1000},         // a negative amount pays coins in
        {1000, 250, 750},
        {100, -INT_MAX, INT_MAX},  // a reward that would overflow stops at the largest balance
        {5, INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        archive.SetPlayerMoney(c.balance);
        // Cleared after the starting balance is set, so only what UseMoney itself announces is
        // counted.
        announced.clear();
        sf::log::Capture log;
        archive.UseMoney(c.moneyUse);
        EXPECT_EQ(archive.GetPlayerMoney(), c.expected) << c.balance << " - " << c.moneyUse;
        // Exactly one event is expected, and it carries the balance from before the spending, not
        // the new one.
        EXPECT_EQ(announced, std::vector<int>{c.balance});
        EXPECT_TRUE(log.Contains(ArchiveData::kMoneyChangedLog));
        EXPECT_TRUE(log.Contains(GamePlayData::kCannotUploadLog)) << "not logged in: nothing is sent";
    }
}

// The check reads the raw preferences with a fallback of -1, so it proves that the setter wrote a
// 0, not merely that the getter hides a negative number.
TEST_F(ArchiveDataTest, NegativeCountsAreStoredAsZero) {
    archive.SetGrenadeNum(-3);
    archive.SetPlayerMoney(-1);
    EXPECT_EQ(Prefs::GetInt("RkShootGrenadeNum", -1), 0);
    EXPECT_EQ(Prefs::GetInt("PlayerMoney", -1), 0);
}

TEST_F(ArchiveDataTest, SwitchesAreOnOnlyForAStoredOne) {
    struct Switch {
        const char* key;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    const Switch switches[] = {
        {"IsMusicOn", [&] { return archive.GetMusicIsOn(); }, [&](bool on) { archive.SetMusicIsOn(on); }},
        {"IsSoundOn", [&] { return archive.GetSoundIsOn(); }, [&](bool on) { archive.SetSoundIsOn(on); }},
        {"IsLowResolutionScene", [&] { return archive.GetLowResolutionScene(); },
         [&](bool on) { archive.SetLowResolutionScene(on); }},
    };
    for (const auto& s : switches) {
        s.set(false);
        EXPECT_EQ(Prefs::GetInt(s.key, -1), 0) << s.key;
        EXPECT_FALSE(s.get()) << s.key;
        s.set(true);
        EXPECT_EQ(Prefs::GetInt(s.key, -1), 1) << s.key;
        EXPECT_TRUE(s.get()) << s.key;
        // The setters write only 0 or 1, so the 2 is put into the preferences directly. It shows
        // that the getter tests for exactly 1 and not for any non-zero value.
        Prefs::SetInt(s.key, 2);
        EXPECT_FALSE(s.get()) << s.key << " = 2";
    }
}

// The type of the second argument decides how a value is read: the same key answers its text when
// the default is a string, and the default 9 when it is an int.
TEST_F(ArchiveDataTest, GenericValuesKeepTheirTypeAndCanBeDeleted) {
    archive.SetLocalArchiveData("weapon", std::string("AK47:1|M4:0"));
    archive.SetLocalArchiveData("AdsVersion", 3);
    archive.SetLocalArchiveData("Zoom", 1.25f);
    EXPECT_EQ(archive.GetLocalArchiveData("weapon", std::string()), "AK47:1|M4:0");
    EXPECT_EQ(archive.GetLocalArchiveData("AdsVersion", 0), 3);
    EXPECT_FLOAT_EQ(archive.GetLocalArchiveData("Zoom", 0.0f), 1.25f);
    EXPECT_EQ(archive.GetLocalArchiveData("weapon", 9), 9) << "text read as a number answers the default";

    // Deleting one key makes its default come back and leaves the other keys as they were.
    archive.DeletePrefsValue("AdsVersion");
    EXPECT_EQ(archive.GetLocalArchiveData("AdsVersion", -1), -1);
    EXPECT_EQ(archive.GetLocalArchiveData("weapon", std::string()), "AK47:1|M4:0");
}

}  // namespace
