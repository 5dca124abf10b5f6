// A store file that cannot serve is kept under another name and a fresh store takes over.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/store/SettingsStore.h"
#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// Plants an unusable file at the path the settings store opens, opens the store, and checks what
// became of the old file and what the new store holds. Each test gets its own temporary folder,
// and the helpers write the bad file, list the copies moved aside and prove that the replacement
// works. Opening() tells how the store came up, while the log capture shows whether the event was
// reported. Stores are locals or temporaries inside the test bodies, so they close before the
// folder member is destroyed.
class StoreRecoveryTest : public ::testing::Test {
protected:
    std::string StorePath() const { return dir.file(sf::SettingsStore::kFileName); }

    // Picks out files by prefix, so the live store and its own companions are left out. Directory
    // order is unspecified, hence the sort: the main file's name is a prefix of its companions'
    // names, so after one move it lands at index 0.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(std::string(sf::SettingsStore::kFileName) + ".corrupt-")) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // Binary mode keeps the bytes exact on platforms that translate line ends. A file that cannot
    // be opened reads as an empty string, so a comparison with non-empty content fails instead of
    // throwing.
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void WriteAll(const std::string& path, const std::string& bytes) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a store opens it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Opens the store, which must now be fresh, usable and on disk.
    void ExpectFreshWorkingStore() {
        sf::SettingsStore store(dir.path());
        EXPECT_FALSE(store.IsInMemory());
        // The key must be absent here and is written just below, so this helper can pass only once
        // per folder.
        EXPECT_FALSE(store.HasKey("PlayerMoney"));
        store.SetInt("PlayerMoney", 5);
        // A second store opened on the same folder while the first is still alive must see the
        // value, so it cannot live only in the first object's memory.
        EXPECT_EQ(sf::SettingsStore(dir.path()).GetInt("PlayerMoney", 0), 5);
    }

    sftest::TempDir dir;
};

TEST_F(StoreRecoveryTest, GarbageFileIsMovedAsideWithItsLogAndLogged) {
    // A fixed seed yields the same 8192 bytes on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::string garbage(8192, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    WriteAll(StorePath(), garbage);
    WriteAll(StorePath() + "-wal", "not a log");

    // The capture has to exist before the first open, because the message is logged while the
    // store opens.
    sf::log::Capture log;
    // This temporary store closes at the end of the statement. The helper then opens the folder
    // again, which must find the replacement sound and move nothing more.
    EXPECT_EQ(sf::SettingsStore(dir.path()).Opening(), sf::StoreOpening::StartedAfresh);
    ExpectFreshWorkingStore();

    // The store and its companions (SQLite adds a -shm beside a -wal) share one new name.
    const auto moved = MovedAside();
    ASSERT_GE(moved.size(), 2u);
    EXPECT_EQ(ReadAll(moved[0]), garbage);
    for (size_t i = 1; i < moved.size(); ++i) EXPECT_TRUE(moved[i].string().starts_with(moved[0].string() + "-"));
    EXPECT_EQ(ReadAll(moved[0].string() + "-wal"), "not a log");
    // Exactly one match although the folder was opened several times: only the open that moved the
    // file reports it.
    EXPECT_EQ(log.Count(moved[0].filename().string()), 1u);
}

// One database layout that is not the store's own. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct ForeignShape {
    const char* name;
    const char* sql;
};

class StoreShapeTest : public StoreRecoveryTest, public ::testing::WithParamInterface<ForeignShape> {};

TEST_P(StoreShapeTest, SqliteFileOfAnotherLayoutIsMovedAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, GetParam().sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closing first releases the file, so the snapshot read next is the complete database that the
    // store will find.
    sqlite3_close(db);
    const std::string original = ReadAll(StorePath());

    sf::log::Capture log;
    ExpectFreshWorkingStore();

    const auto moved = MovedAside();
    // SQLite's default rollback journal is deleted on commit, so there is no companion file and
    // exactly one file moves.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadAll(moved[0]), original);
    EXPECT_EQ(log.Count(moved[0].filename().string()), 1u);
}

// Three ways to be valid SQLite yet not ours: prefs with other columns, prefs with the expected
// column names but no uniqueness on key, and no prefs table at all. The second shows that matching
// column names are not enough.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StoreShapeTest,
    ::testing::Values(
        ForeignShape{"OtherColumns", "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', 1);"},
        ForeignShape{"KeyNotUnique", "CREATE TABLE prefs(key TEXT, type TEXT NOT NULL, value);"},
        ForeignShape{"NoPrefsTable", "CREATE TABLE scores(player TEXT, points INT); INSERT INTO scores VALUES('p', 3);"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreRecoveryTest, OwnStoreAndEmptyFileAreKept) {
    { sf::SettingsStore(dir.path()).SetInt("kept", 1); }
    EXPECT_EQ(sf::SettingsStore(dir.path()).GetInt("kept", 0), 1);
    EXPECT_EQ(sf::SettingsStore(dir.path()).Opening(), sf::StoreOpening::Normal);
    // SQLite treats a zero-length file as an empty database, so the store can build its table
    // there and has no reason to move it.
    WriteAll(dir.file("empty.sqlite3"), "");
    sf::SettingsStore empty(dir.file("empty.sqlite3"));
    empty.SetInt("k", 2);
    EXPECT_EQ(empty.GetInt("k", 0), 2);
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(StoreRecoveryTest, UnusableFolderFallsBackToMemoryAndStillWorks) {
    // A regular file stands where a parent folder is needed, so nothing can be created beneath it
    // and the store has to work from memory.
    WriteAll(dir.file("blocker"), "a file where the folder should be");
    sf::log::Capture log;
    sf::SettingsStore store(dir.file("blocker") + "/settings.sqlite3");
    EXPECT_TRUE(store.IsInMemory());
    EXPECT_EQ(store.Opening(), sf::StoreOpening::NotKept);
    EXPECT_EQ(log.Lines().size(), 1u);
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k", 0), 3);
    EXPECT_EQ(ReadAll(dir.file("blocker")), "a file where the folder should be");
}

// A store of our rows in a layout with one more column: every setting is read back.
TEST_F(StoreRecoveryTest, EverySettingOfAStorePutAsideThatStillReadsComesBack) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
    // The extra note column makes the layout foreign while key, type and value stay readable. The
    // value column has no declared type, so SQLite keeps each value as inserted: the weapon digits
    // stay text and do not turn into a number.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value, note);"
                           "INSERT INTO prefs VALUES('PlayerMoney', 'int', 4200, ''), ('weapon', 'string', '1110000000', ''),"
                           "('Sensitivity', 'float', 0.5, '');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    sf::SettingsStore store(dir.path());
    EXPECT_EQ(store.Opening(), sf::StoreOpening::Recovered);
    EXPECT_FALSE(store.IsInMemory());
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 4200);
    EXPECT_EQ(store.GetString("weapon", ""), "1110000000");
    EXPECT_FLOAT_EQ(store.GetFloat("Sensitivity", 0), 0.5f);
    EXPECT_EQ(MovedAside().size(), 1u);
}

// A store cut short (a copy or a disk that lost its end): the rows before the cut come back
// with their values, and the opening says only part of it was read.
TEST_F(StoreRecoveryTest, AStoreCutShortGivesBackTheSettingsBeforeTheCut) {
    constexpr int kRows = 400;
    // Each value is over 200 bytes, so 400 rows fill about 80 KB and half the file still holds
    // whole rows. The number at the end makes each value unique: row 27 is 200 times 'b' followed
    // by 27.
    auto valueOf = [](int i) { return std::string(200, static_cast<char>('a' + i % 26)) + std::to_string(i); };
    {
        sf::SettingsStore store(dir.path());
        for (int i = 0; i < kRows; ++i) store.SetString("key" + std::to_string(1000 + i), valueOf(i));
        store.Flush();
    }
    const auto cutTo = fs::file_size(StorePath()) / 2;
    fs::resize_file(StorePath(), cutTo);
    // With the log left in place SQLite could replay pages that the cut removed. Removing a file
    // that does not exist is not an error here.
    fs::remove(StorePath() + "-wal");
    fs::remove(StorePath() + "-shm");

    sf::SettingsStore store(dir.path());
    EXPECT_EQ(store.Opening(), sf::StoreOpening::PartlyRecovered);
    int back = 0;
    for (int i = 0; i < kRows; ++i) {
        const std::string value = store.GetString("key" + std::to_string(1000 + i), "");
        // No stored value is empty, so the empty default can only mean that the row was lost.
        if (value.empty()) continue;
        ++back;
        EXPECT_EQ(value, valueOf(i)) << i;
    }
    EXPECT_GT(back, 0);
    EXPECT_LT(back, kRows);
    const auto moved = MovedAside();
    ASSERT_FALSE(moved.empty());
    // Still the cut size, so recovery wrote nothing into the damaged file that would change its
    // length.
    EXPECT_EQ(fs::file_size(moved[0]), cutTo) << "the file put aside is the one the run found";
}

// A folder where the store file should be: kept aside (with what is in it), a fresh store works.
TEST_F(StoreRecoveryTest, AFolderInPlaceOfTheStoreFileIsMovedAside) {
    fs::create_directories(StorePath());
    // A file inside shows that the folder is moved whole rather than emptied or replaced.
    WriteAll(StorePath() + "/inside", "kept");
    EXPECT_EQ(sf::SettingsStore(dir.path()).Opening(), sf::StoreOpening::StartedAfresh);
    const auto moved = MovedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadAll(moved[0] / "inside"), "kept");
    ExpectFreshWorkingStore();
}

}  // namespace
