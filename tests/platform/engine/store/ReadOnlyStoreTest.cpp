// The store as a player finds it whose data folder or store file has lost its write permission,
// and again once the permission is back. Permissions do not bind the superuser, so a test run as
// root plays that player in a child process that has given up root for "nobody".
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/store/SettingsStore.h"
#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr int kStoredCoins = 5000;

class ReadOnlyStoreTest : public ::testing::Test {
protected:
    void SetUp() override { sf::SettingsStore(dir.path()).SetInt("PlayerMoney", kStoredCoins); }

    std::string StorePath() const { return dir.file(sf::SettingsStore::kFileName); }

    std::vector<std::string> FolderFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
        return names;
    }

    // Runs `body` in a child process that permissions bind; an empty answer passes, anything
    // else is the failure, shown with the test's result.
    void AsPlayerBoundByPermissions(const std::function<std::string()>& body) {
        EXPECT_EXIT(
            {
                const std::string why = GiveUpRoot() ? body() : "could not give up root";
                if (!why.empty()) std::fputs(why.c_str(), stderr);
                std::_Exit(why.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }

    bool GiveUpRoot() const {
        if (geteuid() != 0) return true;
        if (::chown(dir.path().c_str(), kNobody, kNobody) != 0) return false;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (::chown(entry.path().c_str(), kNobody, kNobody) != 0) return false;
        return setgid(kNobody) == 0 && setuid(kNobody) == 0;
    }

    sftest::TempDir dir;
};

// The player's coins are there to play with; this run's changes stay in memory, the folder is
// left as it was, and the store takes writes again once the permission is back.
TEST_F(ReadOnlyStoreTest, AReadOnlyFolderOrFilePlaysWithTheStoredProgressAndKeepsNothing) {
    struct Case {
        const char* name;
        bool folder;  // else the store file
    };
    for (const Case c : {Case{"read-only folder", true}, Case{"read-only file", false}}) {
        SCOPED_TRACE(c.name);
        AsPlayerBoundByPermissions([&]() -> std::string {
            const std::string locked = c.folder ? dir.path() : StorePath();
            ::chmod(locked.c_str(), c.folder ? 0555 : 0444);
            {
                sf::log::Capture log;
                sf::SettingsStore store(dir.path());
                if (store.GetInt("PlayerMoney", 0) != kStoredCoins) return "the stored coins were not read";
                if (!store.IsInMemory()) return "a store that cannot be written claims to keep writes";
                if (store.Opening() != sf::StoreOpening::ReadOnly) return "the opening is not read-only";
                store.SetInt("PlayerMoney", kStoredCoins + 100);
                if (store.GetInt("PlayerMoney", 0) != kStoredCoins + 100) return "the run cannot change its coins";
                if (log.Count("will not be kept") != 1) return "the player is not told once that nothing is kept";
            }
            if (FolderFiles() != std::vector<std::string>{sf::SettingsStore::kFileName})
                return "the run left files beside the store";
            ::chmod(locked.c_str(), c.folder ? 0755 : 0644);
            sf::SettingsStore store(dir.path());
            if (store.IsInMemory() || store.GetInt("PlayerMoney", 0) != kStoredCoins) return "the store changed";
            store.SetInt("PlayerMoney", kStoredCoins - 1);
            if (sf::SettingsStore(dir.path()).GetInt("PlayerMoney", 0) != kStoredCoins - 1) return "no writes kept";
            store.SetInt("PlayerMoney", kStoredCoins);  // as the next case expects it
            return "";
        });
    }
}

// A read-only run of an older build left the journal files with the file's read-only
// permission; once the file is writable again the store writes and keeps what was committed.
TEST_F(ReadOnlyStoreTest, LeftoverReadOnlyJournalFilesDoNotKeepTheStoreUnwritable) {
    AsPlayerBoundByPermissions([&]() -> std::string {
        ::chmod(StorePath().c_str(), 0444);
        sqlite3* reader = nullptr;
        sqlite3_open_v2(StorePath().c_str(), &reader, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(reader, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
        sqlite3_close(reader);
        if (::access((StorePath() + "-shm").c_str(), F_OK) != 0 || ::access((StorePath() + "-shm").c_str(), W_OK) == 0)
            return "the fixture did not leave a read-only journal index";
        ::chmod(StorePath().c_str(), 0644);

        sf::SettingsStore store(dir.path());
        if (store.IsInMemory()) return "the store fell back to memory";
        if (store.GetInt("PlayerMoney", 0) != kStoredCoins) return "committed coins were lost";
        try {
            store.SetInt("PlayerMoney", kStoredCoins + 1);
        } catch (const std::exception& e) {
            return std::string("the store refused a write: ") + e.what();
        }
        return sf::SettingsStore(dir.path()).GetInt("PlayerMoney", 0) == kStoredCoins + 1 ? "" : "the write was lost";
    });
}

}  // namespace
