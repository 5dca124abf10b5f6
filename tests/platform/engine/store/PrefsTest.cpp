// The game-wide facade: one store, reopened on request, opened lazily in the data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Os.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/store/TempPrefs.h"

namespace {

using PrefsTest = sftest::TempPrefsTest;

// Closing drops the open store, so the values read after Open must come from what was kept in the
// folder.
TEST_F(PrefsTest, ValuesOutliveCloseAndReopen) {
    sf::Prefs::SetInt("KillNum", 12);
    sf::Prefs::SetFloat("Sensivity", 0.5f);
    sf::Prefs::SetString("SelfName", "Player1234");
    sf::Prefs::Flush();
    sf::Prefs::Close();
    EXPECT_FALSE(sf::Prefs::IsOpen());

    sf::Prefs::Open(dataDir.path());
    EXPECT_EQ(sf::Prefs::GetInt("KillNum"), 12);
    EXPECT_FLOAT_EQ(sf::Prefs::GetFloat("Sensivity"), 0.5f);
    EXPECT_EQ(sf::Prefs::GetString("SelfName"), "Player1234");
    sf::Prefs::DeleteKey("KillNum");
    EXPECT_FALSE(sf::Prefs::HasKey("KillNum"));
    sf::Prefs::DeleteAll();
    EXPECT_FALSE(sf::Prefs::HasKey("SelfName"));
}

TEST_F(PrefsTest, UsedBeforeOpenItOpensTheDataFolder) {
    // The fixture's store has to be closed first, or SetInt would write to it instead of opening
    // one in the new folder.
    sf::Prefs::Close();
    sftest::TempDir folder;
    sf::os::SetDataFolder(folder.path());
    sf::Prefs::SetInt("PlayerMoney", 300);
    EXPECT_TRUE(sf::Prefs::IsOpen());
    EXPECT_EQ(sf::Prefs::Store().Path(), folder.file(sf::SettingsStore::kFileName));
    // The facade lets go of the file before a separate SettingsStore reads it, which shows that
    // the lazily opened store kept 300 on disk.
    sf::Prefs::Close();
    sf::os::SetDataFolder("");
    EXPECT_EQ(sf::SettingsStore(folder.path()).GetInt("PlayerMoney", 0), 300);
}

}  // namespace
