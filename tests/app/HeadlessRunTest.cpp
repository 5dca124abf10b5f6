/*
 * Starts the real game executable through RunGame and judges it from outside: by its exit code, by
 * the text of one captured stream and by the files it leaves behind. A run that works exits 0, and
 * a refused command line exits 2. Tests that look for a complaint ask for GameStream::Stderr,
 * while the help and report tests read the default stream. Where a run needs a data folder, the
 * test gives it a temporary one of its own, so the tests share no state and need no order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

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
    // This list is kept by hand: an option added to the game is covered here only once its name is
    // added too.
    for (const char* option : {"--headless", "--bot", "--map", "--level", "--seed", "--data-dir", "--ads",
                               "--lang", "--screenshot", "--script"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    // An unknown option and a known one with an unacceptable value end with the same code, 2.
    EXPECT_EQ(RunGame("--no-such-option").exitCode, 2);
    EXPECT_EQ(RunGame("--map 9").exitCode, 2);
}

// An empty data folder would mean the player's own profile: refused, never used.
TEST(HeadlessRun, AnEmptyDataFolderIsRefused) {
    // The quotes hand over an argument that is present but empty; without them the option would
    // have no value at all, which is a different case.
    const RunResult r = RunGame("--headless --frames 1 --data-dir ''", GameStream::Stderr);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--data-dir"), std::string::npos) << r.output;
}

TEST(HeadlessRun, ReportPrintsOneLineWithTheFramesRun) {
    sftest::TempDir dir;
    const RunResult r = RunGame("--headless --frames 50 --report --data-dir " + dir.path());
    EXPECT_EQ(r.exitCode, 0);
    // With exceptions off, bad text gives a discarded value instead of a throw. The parser also
    // rejects anything after the first JSON value, so a stray extra line of output fails here.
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
        // With DISPLAY empty no X window can open, so a message about --screenshot has to come
        // from the check of the options.
        const RunResult r =
            RunGame(c.args + " --frames 5 --data-dir " + dir.file("data"), GameStream::Stderr, "DISPLAY= ");
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.output.find("--screenshot"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("shot.png")));
}

// Without a display the game says so and how to run without a window, instead of running
// a window nobody can see.
TEST(HeadlessRun, WithoutADisplayTheWindowedGameSaysSoAndStops) {
    sftest::TempDir dir;
    // Both variables are emptied because SDL can open a window through either X11 or Wayland.
    const RunResult r =
        RunGame("--frames 3 --data-dir " + dir.path(), GameStream::Stderr, "DISPLAY= WAYLAND_DISPLAY= ");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("no window could be opened"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST(HeadlessRun, AnUnknownLanguageIsNamedOnceAndTheGamePlaysOnInEnglish) {
    sftest::TempDir dir;
    const RunResult r = RunGame("--headless --frames 10 --lang klingon --data-dir " + dir.path(), GameStream::Stderr);
    EXPECT_EQ(r.exitCode, 0);
    size_t lines = 0;
    std::string line;
    // A last line without a newline makes find return npos; min turns that into the output's size,
    // so the line is still read and the next start lies past the end.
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
    // Language codes are accepted in capitals too: JA must bring no complaint.
    EXPECT_EQ(RunGame("--headless --frames 10 --lang JA --data-dir " + dir.path(), GameStream::Stderr).output.find("--lang:"),
              std::string::npos);
}
