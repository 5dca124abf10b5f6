// Typed values, defaults, deletion, and durability against a killed writer and a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/store/SettingsStore.h"
#include "support/EngineFixture.h"
#include "support/KilledChild.h"

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    sftest::TempDir dir;
};

// Forks, runs `body` in the child and waits; the child's exit code, or -signal if killed.
int RunInChild(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST_F(SettingsStoreTest, ReadsAnswerTheDefaultForAbsentKeysAndOtherTypes) {
    sf::SettingsStore store(dir.path());
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("missing", 0.2f), 0.2f);
    EXPECT_EQ(store.GetString("missing", "null"), "null");

    store.SetInt("i", -42);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "12");
    EXPECT_EQ(store.GetInt("i", 0), -42);
    EXPECT_FLOAT_EQ(store.GetFloat("f", 0.0f), 1.5f);
    EXPECT_EQ(store.GetString("s", ""), "12");

    // A value of another type is not converted, even when it would convert cleanly.
    EXPECT_FLOAT_EQ(store.GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", 3), 3);
    EXPECT_EQ(store.GetInt("s", 3), 3);

    // A write of another type replaces the old value and its type.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", 5), 5);
    EXPECT_EQ(store.GetString("i", ""), "now text");
}

TEST_F(SettingsStoreTest, KeysAndValuesAreDataNotSql) {
    sf::SettingsStore store(dir.path());
    const std::string key = "x'); DROP TABLE prefs; --";
    const std::string value = std::string("quote ' and \"double\" and a\0nul", 29);
    store.SetString(key, value);
    store.SetInt("other", 1);
    EXPECT_EQ(store.GetString(key, ""), value);
    EXPECT_EQ(store.GetInt("other", 0), 1);
    EXPECT_FALSE(store.HasKey("x"));
}

TEST_F(SettingsStoreTest, DeletedKeysReadAsDefaultAndValuesPersistAcrossOpens) {
    {
        sf::SettingsStore store(dir.path());
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        store.DeleteKey("drop");
        store.DeleteKey("never-written");
        EXPECT_FALSE(store.HasKey("drop"));
        EXPECT_EQ(store.GetInt("drop", -1), -1);
    }
    sf::SettingsStore reopened(dir.file(sf::SettingsStore::kFileName));
    EXPECT_TRUE(reopened.HasKey("keep"));
    EXPECT_EQ(reopened.GetInt("keep", 0), 1);
    EXPECT_FALSE(reopened.HasKey("drop"));
    reopened.DeleteAll();
    EXPECT_FALSE(reopened.HasKey("keep"));
}

TEST_F(SettingsStoreTest, AWriteThatReturnedSurvivesTheWriterBeingKilled) {
    ASSERT_TRUE(sftest::RunUntilKilled([&] {
        sf::SettingsStore store(dir.path());
        store.SetInt("PlayerMoney", 1234);
        store.SetString("weapon", "AK|1");
    }));
    sf::SettingsStore store(dir.path());
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 1234);
    EXPECT_EQ(store.GetString("weapon", ""), "AK|1");
}

TEST_F(SettingsStoreTest, ARefusedWriteRaisesAndKeepsTheOldValue) {
    // The child may not grow any file past its current size: a disk that is full.
    const int result = RunInChild([&] {
        sf::SettingsStore store(dir.path());
        store.SetString("big", "small");
        signal(SIGXFSZ, SIG_IGN);
        const auto walSize = std::filesystem::file_size(store.Path() + "-wal");
        rlimit limit{walSize, walSize};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        try {
            store.SetString("big", std::string(1 << 20, 'x'));
            return 1;
        } catch (const sf::StoreWriteError&) {
        }
        return store.GetString("big", "") == "small" ? 0 : 4;
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
