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

class StoreRecoveryTest : public ::testing::Test {
protected:
    std::string StorePath() const { return dir.file(sf::SettingsStore::kFileName); }

    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(std::string(sf::SettingsStore::kFileName) + ".corrupt-")) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void WriteAll(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Opens the store, which must now be fresh, usable and on disk.
    void ExpectFreshWorkingStore() {
        sf::SettingsStore store(dir.path());
        EXPECT_FALSE(store.IsInMemory());
        EXPECT_FALSE(store.HasKey("PlayerMoney"));
        store.SetInt("PlayerMoney", 5);
        EXPECT_EQ(sf::SettingsStore(dir.path()).GetInt("PlayerMoney", 0), 5);
    }

    sftest::TempDir dir;
};

TEST_F(StoreRecoveryTest, GarbageFileIsMovedAsideWithItsLogAndLogged) {
    std::mt19937 random(7);
    std::string garbage(8192, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    WriteAll(StorePath(), garbage);
    WriteAll(StorePath() + "-wal", "not a log");

    sf::log::Capture log;
    ExpectFreshWorkingStore();

    // The store and its companions (SQLite adds a -shm beside a -wal) share one new name.
    const auto moved = MovedAside();
    ASSERT_GE(moved.size(), 2u);
    EXPECT_EQ(ReadAll(moved[0]), garbage);
    for (size_t i = 1; i < moved.size(); ++i) EXPECT_TRUE(moved[i].string().starts_with(moved[0].string() + "-"));
    EXPECT_EQ(ReadAll(moved[0].string() + "-wal"), "not a log");
    EXPECT_EQ(log.Count(moved[0].filename().string()), 1u);
}

struct ForeignShape {
    const char* name;
    const char* sql;
};

class StoreShapeTest : public StoreRecoveryTest, public ::testing::WithParamInterface<ForeignShape> {};

TEST_P(StoreShapeTest, SqliteFileOfAnotherLayoutIsMovedAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, GetParam().sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string original = ReadAll(StorePath());

    sf::log::Capture log;
    ExpectFreshWorkingStore();

    const auto moved = MovedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadAll(moved[0]), original);
    EXPECT_EQ(log.Count(moved[0].filename().string()), 1u);
}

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
    WriteAll(dir.file("empty.sqlite3"), "");
    sf::SettingsStore empty(dir.file("empty.sqlite3"));
    empty.SetInt("k", 2);
    EXPECT_EQ(empty.GetInt("k", 0), 2);
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(StoreRecoveryTest, UnusableFolderFallsBackToMemoryAndStillWorks) {
    WriteAll(dir.file("blocker"), "a file where the folder should be");
    sf::log::Capture log;
    sf::SettingsStore store(dir.file("blocker") + "/settings.sqlite3");
    EXPECT_TRUE(store.IsInMemory());
    EXPECT_EQ(log.Lines().size(), 1u);
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k", 0), 3);
    EXPECT_EQ(ReadAll(dir.file("blocker")), "a file where the folder should be");
}

}  // namespace
