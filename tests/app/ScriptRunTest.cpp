// The real executable driven by --script: a played level and the game's own flow from the
// splash, a step that fails, a malformed script refused before the game starts, and a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

TEST(ScriptRun, TheBotPlaysTheGivenLevelAndTheScriptChecksTheProgressItStored) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript("won_level.txt", data, "--map 1 --level 1 --seed 1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "") << "a passing script writes nothing to stderr";
}

TEST(ScriptRun, WithoutALevelTheGameRunsFromItsSplashUntilTheScriptEnds) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript("menu_flow.txt", data);
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ScriptRun, AFailedStepExitsOneWithOneLine) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript("no_such_button.txt", data);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ScriptPath("no_such_button.txt") +
                            ":3: expect visible Button_Launch: no active object Button_Launch\n");
}

TEST(ScriptRun, AScriptCutOffByTheFrameLimitFails) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript("menu_flow.txt", data, "--frames 20");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ScriptPath("menu_flow.txt") + ":2: wait-until Button_Play visible: the run's limit of 20 frames ran out\n");
}

TEST(ScriptRun, AMalformedScriptIsRefusedBeforeTheGameStarts) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript("malformed.txt", data);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ScriptPath("malformed.txt") + ":4: wait soon: malformed number \"soon\" (wait takes SECONDS)\n");
    EXPECT_FALSE(std::filesystem::exists(data.file("sevenfront.log"))) << "the game started anyway";
    EXPECT_EQ(RunScript("no_such_script.txt", data).exitCode, 1);
}

class WindowedScriptRun : public ::testing::Test {
protected:
    void SetUp() override { elsewhere_ = sftest::RunElsewhereWithoutDisplay(); }
    bool elsewhere_ = false;
};

TEST_F(WindowedScriptRun, AScreenshotStepWritesTheFrame) {
    if (elsewhere_) return;
    sftest::TempDir dir;
    const std::string cmd = "cd " + dir.path() + " && SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null " +
                            std::string(SF_TEST_BINARY_DIR) + "/sevenfront --map 1 --level 1 --data-dir " +
                            dir.file("data") + " --script " + ScriptPath("windowed_screenshot.txt") + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << cmd;
    EXPECT_EQ(WEXITSTATUS(status), 0) << cmd;
    EXPECT_TRUE(std::filesystem::exists(dir.file("shot.png")));
}

}  // namespace
