// The front door played end to end by scripts, headless, each on a fresh data folder: the first
// level from the splash, a lost level replayed, map 5's lock with and without a video, and the
// back key.
#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

struct ScriptCase {
    const char* script;
    const char* options;
};

// A headless run of one script on the data folder; its standard error collected.
sftest::GameResult RunScript(const std::string& name, const sftest::TempDir& data, const std::string& options = "") {
    const std::string script = std::string(SF_TEST_SOURCE_DIR) + "/tests/scripts/" + name + ".txt";
    return sftest::RunGame("--headless --seed 1 --data-dir " + data.path() + " " + options + " --script " + script,
                           sftest::GameStream::Stderr);
}

class FrontDoorScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(FrontDoorScripts, RunsToItsEnd) {
    sftest::TempDir data;
    const sftest::GameResult r = RunScript(GetParam().script, data, GetParam().options);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "");
}

TEST(BackKeyScripts, TwoPressesWithinHalfASecondQuitCleanlyAndKeepWhatWasStored) {
    sftest::TempDir data;
    // No ads: a native ad over the settings would take the press meant for the sound switch.
    const sftest::GameResult quit = RunScript("back_twice_quits", data, "--ads nofill");
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
    const sftest::GameResult next = RunScript("sound_stays_off", data);
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

// Three games in a row on one data folder: the arranged layout holds in the next game, and the
// reset one in the game after.
TEST(TouchLayoutScripts, AnArrangedLayoutHoldsAcrossGamesAndResetRestoresIt) {
    sftest::TempDir data;
    for (const char* script : {"touch_layout_arrange", "touch_layout_holds", "touch_layout_default"}) {
        const sftest::GameResult r = RunScript(script, data, "--map 1 --level 1 --ads nofill");
        EXPECT_EQ(r.exitCode, 0) << script << ": " << r.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, FrontDoorScripts,
                         ::testing::Values(ScriptCase{"front_door", "--seed 3"},
                                           ScriptCase{"lost_level_replay", "--map 1 --level 40"},
                                           ScriptCase{"map5_unlock_by_video", "--ads fill"},
                                           ScriptCase{"map5_no_video", "--ads nofill"},
                                           ScriptCase{"back_apart_does_not_quit", ""},
                                           ScriptCase{"back_while_loading", ""},
                                           ScriptCase{"lobby_windows", "--ads nofill"},
                                           ScriptCase{"free_coins_video", "--ads fill"},
                                           ScriptCase{"promotion_windows", "--ads nofill"},
                                           ScriptCase{"online_windows", "--ads nofill"},
                                           ScriptCase{"lobby_controls", "--ads nofill"}),
                         [](const auto& info) { return std::string(info.param.script); });

// The game loop: the results after a win and a loss and in Japanese, the double reward with and
// without a video, a weapon lent for one level, the pause panel, the shop in the menu and in a level, and a
// campaign of five levels whose coins buy a gun for the sixth.
INSTANTIATE_TEST_SUITE_P(GameLoop, FrontDoorScripts,
                         ::testing::Values(ScriptCase{"results_won", "--map 1 --level 1"},
                                           ScriptCase{"results_lost", "--map 1 --level 40"},
                                           ScriptCase{"results_japanese", "--map 1 --level 1 --lang ja"},
                                           ScriptCase{"double_reward_fill", "--map 1 --level 1 --ads fill"},
                                           ScriptCase{"double_reward_nofill", "--map 1 --level 1 --ads nofill"},
                                           ScriptCase{"trial_weapon", "--map 1 --level 1 --ads fill --seed 5"},
                                           ScriptCase{"shop_in_level", "--map 1 --level 1"},
                                           ScriptCase{"pause_panel", "--map 1 --level 1"},
                                           ScriptCase{"level_more_games", "--map 1 --level 1"},
                                           ScriptCase{"shop_portuguese_tip", "--lang pt"},
                                           // A seed under which the bot wins all five levels
                                           // with the starter pistol (the crash harness's too).
                                           ScriptCase{"campaign", "--seed 3"}),
                         [](const auto& info) { return std::string(info.param.script); });

}  // namespace
