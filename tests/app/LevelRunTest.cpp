#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

constexpr int kMap = 1;

using sftest::RunGame;

// One headless level run; its single output line parsed.
nlohmann::json RunLevel(int level, const sftest::TempDir& data, unsigned seed = 7, const std::string& extra = "") {
    const sftest::GameResult r = RunGame("--headless --data-dir " + data.path() + " --map " + std::to_string(kMap) +
                                " --level " + std::to_string(level) + " --seed " + std::to_string(seed) + " " + extra);
    EXPECT_EQ(r.exitCode, 0) << level;
    const auto parsed = nlohmann::json::parse(r.output, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << r.output;
    return parsed.is_discarded() ? nlohmann::json::object() : parsed;
}

// Reads an integer setting straight from the store's file, as another program would.
std::optional<long long> StoredInt(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    std::optional<long long> value;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

struct LevelRow {
    int level;
    int enemies;
    double health;
    int alive;
};

TEST(LevelRun, EachLevelRunsWithItsEnemyCountHealthAndWaveSize) {
    const LevelRow table[] = {{1, 2, 2, 2},    {5, 7, 10, 2},   {9, 8, 18, 2},  {10, 12, 8, 3},
                              {20, 12, 16, 3}, {39, 12, 42, 3}, {40, 12, 32, 3}};
    for (const LevelRow& row : table) {
        sftest::TempDir data;
        const nlohmann::json run = RunLevel(row.level, data);
        EXPECT_EQ(run.value("map", 0), kMap);
        EXPECT_EQ(run.value("level", 0), row.level);
        EXPECT_EQ(run.value("scene", ""), "rk4");
        EXPECT_EQ(run.value("enemiesCount", 0), row.enemies) << row.level;
        EXPECT_DOUBLE_EQ(run.value("enemyHealth", 0.0), row.health) << row.level;
        EXPECT_EQ(run.value("eachPerEnemy", 0), row.alive) << row.level;
    }
}

TEST(LevelRun, AnIdlePlayerLosesWithoutRewardOrProgress) {
    sftest::TempDir data;
    const nlohmann::json run = RunLevel(5, data);
    EXPECT_EQ(run.value("outcome", ""), "failure");
    EXPECT_EQ(run.value("kills", -1), 0);
    EXPECT_EQ(run.value("reward", -1), 0);
    EXPECT_GT(run.value("frames", 0), 0);
    ASSERT_TRUE(run.contains("stepMs"));
    EXPECT_TRUE(run["stepMs"].contains("median"));
    EXPECT_TRUE(run["stepMs"].contains("p99"));
    const std::string store = data.file("settings.sqlite3");
    EXPECT_EQ(StoredInt(store, "ChooseMapBtn1").value_or(1), 1);
    EXPECT_EQ(StoredInt(store, "PlayerMoney").value_or(0), 0);
}

// The bot plays the level; as the scene closes the reward reaches the archive.
TEST(LevelRun, AWonLevelRaisesProgressAndPaysItsKillsALostOneOnlyPays) {
    sftest::TempDir won;
    const nlohmann::json win = RunLevel(1, won, 1, "--bot");
    ASSERT_EQ(win.value("outcome", ""), "success") << win.dump();
    EXPECT_EQ(win.value("kills", 0), 2);
    EXPECT_EQ(win.value("reward", 0), 600);
    EXPECT_EQ(StoredInt(won.file("settings.sqlite3"), "ChooseMapBtn1").value_or(1), 2);
    EXPECT_EQ(StoredInt(won.file("settings.sqlite3"), "PlayerMoney").value_or(0), 600);

    sftest::TempDir lost;
    const nlohmann::json loss = RunLevel(40, lost, 1, "--bot");
    ASSERT_EQ(loss.value("outcome", ""), "failure") << loss.dump();
    const int kills = loss.value("kills", -1);
    EXPECT_EQ(loss.value("reward", -1), kills * 300);
    EXPECT_EQ(StoredInt(lost.file("settings.sqlite3"), "ChooseMapBtn1").value_or(1), 1);
    EXPECT_EQ(StoredInt(lost.file("settings.sqlite3"), "PlayerMoney").value_or(0), kills * 300);

    // What the balance report reads about the loss: the harm taken adds up to the health lost,
    // the lethal kind is named only after a death, and some weapon was in hand all along.
    ASSERT_TRUE(loss.contains("damageBy") && loss.contains("heldFor")) << loss.dump();
    double harm = 0, held = 0;
    for (const auto& amount : loss["damageBy"]) harm += amount.get<double>();
    for (const auto& seconds : loss["heldFor"]) held += seconds.get<double>();
    const double health = loss.value("playerHealth", -1.0);
    EXPECT_GE(harm, 100.0 - health - 1e-3) << loss.dump();
    EXPECT_EQ(loss.contains("killedBy"), health <= 0.0) << loss.dump();
    EXPECT_NEAR(held, loss.value("timeUsed", 0), 3.0) << loss.dump();
    EXPECT_FALSE(win.contains("killedBy"));
}

// A whole level played with a game controller alone: the bot's only hands are a virtual pad
// that SDL attaches like a real one, read by the game as a player's pad (no finger touches the
// screen). It walks, turns, fires and reloads its way through every wave to the win.
TEST(LevelRun, TheBotWinsWholeLevelsWithAGameControllerAlone) {
    for (const int level : {1, 2}) {
        sftest::TempDir data;
        const nlohmann::json run = RunLevel(level, data, 1, "--bot --controller");
        EXPECT_EQ(run.value("outcome", ""), "success") << level << " " << run.dump();
        EXPECT_EQ(run.value("kills", 0), run.value("enemiesCount", -1)) << level;
        std::ifstream in(data.file("sevenfront.log"));
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find("Autoplay bot plays with a game controller: Player"), std::string::npos) << level;
        EXPECT_EQ(log.find("found no game controller"), std::string::npos) << level;
    }
    EXPECT_EQ(RunGame("--headless --map 1 --level 1 --controller").exitCode, 2) << "--controller needs --bot";
}

// In every ads mode: the test ads answer on frame time, whatever the machine's speed.
TEST(LevelRun, TheSameSeedGivesTheSameRun) {
    for (const char* ads : {"fill", "nofill", "skip", "error"})
        for (const unsigned seed : {42u, 3u}) {
            sftest::TempDir first, second;
            const std::string extra = std::string("--bot --ads ") + ads;
            nlohmann::json a = RunLevel(10, first, seed, extra);
            nlohmann::json b = RunLevel(10, second, seed, extra);
            for (const char* measured : {"stepMs", "peakRssMb"}) {
                a.erase(measured);
                b.erase(measured);
            }
            EXPECT_EQ(a, b) << ads << " seed " << seed;
        }
}

TEST(LevelRun, FramesCutALevelShortAndItIsReportedUnfinished) {
    sftest::TempDir data;
    const nlohmann::json run = RunLevel(5, data, 7, "--frames 100");
    EXPECT_EQ(run.value("frames", 0), 100);
    EXPECT_EQ(run.value("outcome", ""), "unfinished");
}

TEST(LevelRun, AMapNeedsALevel) {
    EXPECT_EQ(RunGame("--headless --map 1").exitCode, 2);
    EXPECT_EQ(RunGame("--headless --level 3").exitCode, 2);
    EXPECT_EQ(RunGame("--headless --bench-soldiers 10").exitCode, 2);
    EXPECT_EQ(RunGame("--headless --map 1 --level 3 --bench-soldiers 0").exitCode, 2);
}

// The stress run keeps its soldiers alive from the first measured frame on, replacing the ones
// the bot kills, and neither the player's death nor the clock ends it before --frames.
TEST(LevelRun, TheSoldierBenchKeepsItsSoldiersAliveForItsFrames) {
    sftest::TempDir data;
    const nlohmann::json run = RunLevel(12, data, 1, "--bot --frames 700 --bench-soldiers 10");
    EXPECT_EQ(run.value("outcome", ""), "unfinished") << run.dump();
    EXPECT_EQ(run.value("frames", 0), 700);
    ASSERT_TRUE(run.contains("bench")) << run.dump();
    const auto& bench = run["bench"];
    EXPECT_EQ(bench.value("soldiers", 0), 10);
    EXPECT_EQ(bench.value("aliveMin", 0), 10);
    EXPECT_GT(bench.value("frames", 0), 500);
    EXPECT_GT(run.value("playerHealth", 0.0), 0.0);
    EXPECT_GT(run.value("peakRssMb", 0.0), 0.0);
}

}  // namespace
