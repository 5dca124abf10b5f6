#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {
using sftest::RunGame;
using RunResult = sftest::GameResult;
}  // namespace

TEST(HeadlessRun, RunsTheFramesAndLeavesTheSettingsStore) {
    sftest::TempDir dir;
    const RunResult r = RunGame("--headless --frames 120 --data-dir " + dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("settings.sqlite3")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("sevenfront.log")));
}

TEST(HeadlessRun, HelpListsTheOptionsAndBadOptionsFail) {
    const RunResult help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--bot", "--map", "--level", "--seed", "--data-dir", "--ads",
                               "--lang", "--screenshot", "--script"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_EQ(RunGame("--no-such-option").exitCode, 2);
    EXPECT_EQ(RunGame("--map 9").exitCode, 2);
}
