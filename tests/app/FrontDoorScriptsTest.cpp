// The front door played end to end by scripts, headless, each on a fresh data folder: the first
// level from the splash, a lost level replayed, and map 5's lock with and without a video.
#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

struct ScriptCase {
    const char* script;
    const char* options;
};

class FrontDoorScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(FrontDoorScripts, RunsToItsEnd) {
    sftest::TempDir data;
    const std::string script = std::string(SF_TEST_SOURCE_DIR) + "/tests/scripts/" + GetParam().script + ".txt";
    const sftest::GameResult r = sftest::RunGame(
        "--headless --seed 1 --data-dir " + data.path() + " " + GetParam().options + " --script " + script,
        sftest::GameStream::Stderr);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "");
}

INSTANTIATE_TEST_SUITE_P(Scripts, FrontDoorScripts,
                         ::testing::Values(ScriptCase{"front_door", "--seed 3"},
                                           ScriptCase{"lost_level_replay", "--map 1 --level 40"},
                                           ScriptCase{"map5_unlock_by_video", "--ads fill"},
                                           ScriptCase{"map5_no_video", "--ads nofill"}),
                         [](const auto& info) { return std::string(info.param.script); });

}  // namespace
