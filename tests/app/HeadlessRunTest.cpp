#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {
using sftest::GameStream;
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

TEST(HeadlessRun, AnUnknownLanguageIsNamedOnceAndTheGamePlaysOnInEnglish) {
    sftest::TempDir dir;
    const RunResult r = RunGame("--headless --frames 10 --lang klingon --data-dir " + dir.path(), GameStream::Stderr);
    EXPECT_EQ(r.exitCode, 0);
    size_t lines = 0;
    std::string line;
    for (size_t from = 0, end; from < r.output.size(); from = end + 1) {
        end = std::min(r.output.find('\n', from), r.output.size());
        if (r.output.compare(from, 7, "--lang:") == 0) {
            ++lines;
            line = r.output.substr(from, end - from);
        }
    }
    EXPECT_EQ(lines, 1u) << r.output;
    for (const char* name : {"klingon", "English", "ChineseTraditional", "Japanese", "Portuguese", "zh_CN"})
        EXPECT_NE(line.find(name), std::string::npos) << name << " in: " << line;
    EXPECT_EQ(RunGame("--headless --frames 10 --lang JA --data-dir " + dir.path(), GameStream::Stderr).output.find("--lang:"),
              std::string::npos);
}
