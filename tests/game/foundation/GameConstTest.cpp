// The map catalogue: which scene plays a map, and when a map is locked.
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/GameConst.h"
#include "platform/engine/store/TempPrefs.h"

namespace {

class GameConstTest : public sftest::TempPrefsTest {
protected:
    // The catalogue is a singleton, so a map name left in it would carry over into the next test.
    void TearDown() override {
        catalogue.currentMapName.clear();
        sftest::TempPrefsTest::TearDown();
    }

    // Writes the levels to maps 1, 2, 3 and so on; maps beyond the list keep their stored level.
    void SetProgress(std::initializer_list<int> levels) {
        int map = 1;
        for (int level : levels) ArchiveData::GetInstance().SetMapLevel(GameConst::MapName(map++), level);
    }
    bool Locked(int mapIndex) const { return catalogue.CheckIsLocked(mapIndex); }

    GameConst& catalogue = GameConst::GetInstance();
};

TEST_F(GameConstTest, SceneOfEachMapName) {
    // Names must match exactly, case included. An unknown or empty name falls back to rk4, the
    // scene of the first map.
    const std::pair<const char*, const char*> cases[] = {
        {"ChooseMapBtn1", "rk4"}, {"ChooseMapBtn2", "rk2"}, {"ChooseMapBtn3", "rk3"}, {"ChooseMapBtn4", "rk1"},
        {"ChooseMapBtn5", "rk5"}, {"ChooseMapBtn6", "rk6"}, {"ChooseMapBtn7", "rk7"},
        {"ChooseMapBtn8", "rk4"}, {"chooseMapBtn2", "rk4"}, {"rk2", "rk4"},         {"", "rk4"},
    };
    for (const auto& [mapName, scene] : cases) {
        catalogue.currentMapName = mapName;
        EXPECT_EQ(catalogue.GetSceneName(), scene) << '"' << mapName << '"';
    }
}

TEST_F(GameConstTest, FreshPlayerHasTheFirstFourMapsOpen) {
    for (int map = -1; map <= 4; ++map) EXPECT_FALSE(Locked(map)) << map;
    for (int map = 5; map <= 7; ++map) EXPECT_TRUE(Locked(map)) << map;
    // A fresh map counts as level 1, so the four maps below map 5 add up to 4, while map 1 has
    // none below it and gets 0.
    EXPECT_EQ(catalogue.DownMapIndexUnlockLevelNum(5), 4);
    EXPECT_EQ(catalogue.DownMapIndexUnlockLevelNum(1), 0);
}

// The levels of all lower maps are summed and compared with 20 for each of them: 80 opens map 5,
// 100 map 6 and 120 map 7. Reaching the number exactly is enough, and one less is not.
TEST_F(GameConstTest, HalfTheLevelsBelowOpenAMap) {
    SetProgress({20, 20, 20, 19});
    EXPECT_TRUE(Locked(5)) << "79 of 80";
    SetProgress({20, 20, 20, 20});
    EXPECT_FALSE(Locked(5));
    EXPECT_TRUE(Locked(6)) << "81 of 100 with map 5 fresh";
    SetProgress({20, 20, 20, 20, 19});
    EXPECT_TRUE(Locked(6));
    SetProgress({20, 20, 20, 20, 20});
    EXPECT_EQ(catalogue.DownMapIndexUnlockLevelNum(6), 100);
    EXPECT_FALSE(Locked(6));
    EXPECT_TRUE(Locked(7)) << "101 of 120";
}

TEST_F(GameConstTest, OnlyAnUnlockFlagOfOneOpensAMap) {
    auto& archive = ArchiveData::GetInstance();
    // The flag must be exactly 1; a different non-zero number does not open the map.
    archive.SetIsUnLockedNum("ChooseMapBtn7", 2);
    EXPECT_TRUE(Locked(7));
    archive.SetIsUnLockedNum("ChooseMapBtn7", 1);
    EXPECT_FALSE(Locked(7));
    EXPECT_TRUE(Locked(6)) << "the flag opens only its own map";
}

TEST_F(GameConstTest, FirstWeaponDescriptionWins) {
    // These records stay in the shared singleton after the test, so their names must not be used
    // by other tests.
    catalogue.AddWeaponMessageDeci({.weaponName = "TestRifle", .english_Des = "first"});
    catalogue.AddWeaponMessageDeci({.weaponName = "TestRifle", .english_Des = "second"});
    catalogue.AddWeaponMessageDeci({.weaponName = "TestPistol", .english_Des = "other"});
    EXPECT_EQ(catalogue.WeaponMessageDeci().at("TestRifle").english_Des, "first");
    EXPECT_EQ(catalogue.WeaponMessageDeci().at("TestPistol").english_Des, "other");
}

}  // namespace
