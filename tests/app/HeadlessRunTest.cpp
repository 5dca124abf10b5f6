#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

using sftest::RunGame;

TEST(HeadlessRun, RunsTheFramesAndLeavesTheSettingsStore) {
    sftest::TempDir dir;
    const sftest::GameResult r = RunGame("--headless --frames 120 --data-dir " + dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("settings.sqlite3")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("sevenfront.log")));
}

TEST(HeadlessRun, HelpListsTheOptionsAndBadOptionsFail) {
    const sftest::GameResult help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--bot", "--map", "--level", "--seed", "--data-dir", "--ads",
                               "--lang", "--screenshot"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_EQ(RunGame("--no-such-option").exitCode, 2);
    EXPECT_EQ(RunGame("--map 9").exitCode, 2);
}

// An empty data folder would mean the player's own profile: refused, never used.
TEST(HeadlessRun, AnEmptyDataFolderIsRefused) {
    const sftest::GameResult r = RunGame("--headless --frames 1 --data-dir ''");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("--data-dir"), std::string::npos) << r.errors;
}

TEST(HeadlessRun, ReportPrintsOneLineWithTheFramesRun) {
    sftest::TempDir dir;
    const sftest::GameResult r = RunGame("--headless --frames 50 --report --data-dir " + dir.path());
    EXPECT_EQ(r.exitCode, 0);
    const auto line = nlohmann::json::parse(r.output, nullptr, false);
    ASSERT_FALSE(line.is_discarded()) << r.output;
    EXPECT_EQ(line.value("frames", 0), 50);
    EXPECT_TRUE(line.contains("stepMs"));
}

// A screenshot needs a window and a place to go: both are checked before anything runs.
TEST(HeadlessRun, AScreenshotThatCannotBeTakenOrWrittenIsRefusedUpFront) {
    sftest::TempDir dir;
    struct Case {
        std::string args;
        std::string reason;
    };
    const Case cases[] = {
        {"--headless --screenshot " + dir.file("shot.png"), "--headless"},
        {"--screenshot " + dir.file("no-such-folder/shot.png"), "no-such-folder"},
        {"--screenshot " + dir.path(), dir.path()},
    };
    for (const Case& c : cases) {
        const sftest::GameResult r = RunGame(c.args + " --frames 5 --data-dir " + dir.file("data"), "DISPLAY= ");
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.errors.find("--screenshot"), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find(c.reason), std::string::npos) << r.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("shot.png")));
}

// Without a display the game says so and how to run without a window, instead of running
// a window nobody can see.
TEST(HeadlessRun, WithoutADisplayTheWindowedGameSaysSoAndStops) {
    sftest::TempDir dir;
    const sftest::GameResult r = RunGame("--frames 3 --data-dir " + dir.path(), "DISPLAY= WAYLAND_DISPLAY= ");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("no window could be opened"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("--headless"), std::string::npos) << r.errors;
}
