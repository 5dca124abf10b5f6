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

// The game loop: the results after a win and a loss and in Japanese, the double reward with and
// without a video, a weapon lent for one level, the shop in the menu and in a level, and a
// campaign of five levels whose coins buy a gun for the sixth.
INSTANTIATE_TEST_SUITE_P(GameLoop, FrontDoorScripts,
                         ::testing::Values(ScriptCase{"results_won", "--map 1 --level 1"},
                                           ScriptCase{"results_lost", "--map 1 --level 40"},
                                           ScriptCase{"results_japanese", "--map 1 --level 1 --lang ja"},
                                           ScriptCase{"double_reward_fill", "--map 1 --level 1 --ads fill"},
                                           ScriptCase{"double_reward_nofill", "--map 1 --level 1 --ads nofill"},
                                           ScriptCase{"trial_weapon", "--map 1 --level 1 --ads fill"},
                                           ScriptCase{"shop_in_level", "--map 1 --level 1"},
                                           ScriptCase{"shop_portuguese_tip", "--lang pt"},
                                           ScriptCase{"campaign", ""}),
                         [](const auto& info) { return std::string(info.param.script); });

}  // namespace
