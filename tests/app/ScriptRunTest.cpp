// The real executable driven by --script: a played level and the flow after it, a step that
// fails on the lobby's real state, a malformed script refused before the game starts, and a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Display.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using sftest::GameStream;
using sftest::RunGame;

std::string ScriptPath(const std::string& name) { return std::string(SF_TEST_SOURCE_DIR) + "/tests/scripts/" + name; }

// A headless script run; its standard error collected.
sftest::GameResult RunScript(const std::string& script, const sftest::TempDir& data, const std::string& extra = "") {
    return RunGame("--headless --data-dir " + data.path() + " --script " + ScriptPath(script) + " " + extra,
                   GameStream::Stderr);
}

TEST(ScriptRun, TheBotPlaysTheGivenLevelAndTheGameFlowGoesOnToPayIt) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript("won_level.txt", data, "--map 1 --level 1 --seed 1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "") << "a passing script writes nothing to stderr";
}

TEST(ScriptRun, AFailedStepExitsOneWithOneLine) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript("locked_level.txt", data);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ScriptPath("locked_level.txt") + ":5: expect enabled Toggle_Level2: it is disabled\n");
}

TEST(ScriptRun, AScriptCutOffByTheFrameLimitFails) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript("too_long.txt", data, "--frames 20");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ScriptPath("too_long.txt") + ":2: wait 5: the run's limit of 20 frames ran out\n");
}

TEST(ScriptRun, AMalformedScriptIsRefusedBeforeTheGameStarts) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript("malformed.txt", data);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output,
              ScriptPath("malformed.txt") + ":4: wait soon: malformed number \"soon\" (wait takes SECONDS)\n");
    EXPECT_FALSE(std::filesystem::exists(data.file("sevenfront.log"))) << "the game started anyway";
    EXPECT_EQ(RunScript("no_such_script.txt", data).exitCode, 1);
}

class WindowedScriptRun : public ::testing::Test {
protected:
    void SetUp() override { elsewhere_ = sftest::RunElsewhereWithoutDisplay(); }
    bool elsewhere_ = false;
};

TEST_F(WindowedScriptRun, PressesReachTheLobbyAndTheGridAndAScreenshotIsWritten) {
    if (elsewhere_) return;
    sftest::TempDir dir;
    const std::string cmd = "cd " + dir.path() + " && SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null " +
                            std::string(SF_TEST_BINARY_DIR) + "/sevenfront --data-dir " + dir.file("data") +
                            " --script " + ScriptPath("windowed_grid.txt") + " 2>" + dir.file("stderr.txt");
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << cmd;
    std::ifstream stderrFile(dir.file("stderr.txt"));
    const std::string errors{std::istreambuf_iterator<char>(stderrFile), {}};
    EXPECT_EQ(WEXITSTATUS(status), 0) << errors;
    EXPECT_TRUE(std::filesystem::exists(dir.file("grid.png")));
}

// The layout arranged headless, then two windows of the shapes of a wide phone and of a 16:9
// screen: in both every control is on the screen and none lies on another.
TEST_F(WindowedScriptRun, AnArrangedLayoutFitsA20By9AndA16By9Window) {
    if (elsewhere_) return;
    sftest::TempDir dir;
    const std::string level = " --data-dir " + dir.file("data") + " --map 1 --level 1 --ads nofill --seed 1";
    const sftest::GameResult arranged = RunGame(
        "--headless" + level + " --script " + ScriptPath("touch_layout_arrange.txt"), sftest::GameStream::Stderr,
        "SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null ");
    ASSERT_EQ(arranged.exitCode, 0) << arranged.output;
    for (const char* size : {"--width 2400 --height 1080", "--width 1280 --height 720"}) {
        const sftest::GameResult r = RunGame(level + " " + size + " --script " + ScriptPath("touch_layout_fits.txt"),
                                             sftest::GameStream::Stderr, "SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null ");
        EXPECT_EQ(r.exitCode, 0) << size << ": " << r.output;
    }
}

// The level grid's recommendation button and the in-level settings panel over the banner ad, in
// the same two window shapes: nothing of them lies on another.
TEST_F(WindowedScriptRun, TheRecommendationButtonAndTheSettingsPanelClearTheirNeighbours) {
    if (elsewhere_) return;
    for (const char* size : {"--width 2400 --height 1080", "--width 1280 --height 720"}) {
        sftest::TempDir dir;
        const sftest::GameResult r =
            RunGame("--data-dir " + dir.file("data") + " --ads fill --seed 1 " + size + " --script " +
                        ScriptPath("clear_of_each_other.txt"),
                    sftest::GameStream::Stderr, "SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null ");
        EXPECT_EQ(r.exitCode, 0) << size << ": " << r.output;
    }
}

}  // namespace
