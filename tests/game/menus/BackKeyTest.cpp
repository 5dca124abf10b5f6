/*
 * Checks when the back key ends the game: two presses less than half a second apart, with the quit
 * request following about a tenth of a second later. Each case pushes a window, sets the clock's
 * scale, presses twice with a counted gap, then samples the quit request at three moments. A
 * separate test covers a press made under the loading window.
 */
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"

namespace menutest {
namespace {

constexpr float kFrame = 0.02f;

struct BackKeyCase {
    const char* name;
    int framesBetweenPresses;
    // At 0 game time stands still, yet that case expects a quit, so neither the gap nor the delay
    // may depend on scaled time.
    float timeScale;
    UIType topWindow;
    bool quits;
    friend void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }
};

class BackKeyScene : public MenuScene {
protected:
    void PressBack() {
        sf::Input::InjectKey(sf::keys::kEscape, true);
        sf::Input::InjectKey(sf::keys::kEscape, false);
        Frames(1, kFrame);
    }
};

class BackKeyTest : public BackKeyScene, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, TwoPressesWithinHalfASecondQuitATenthOfASecondLater) {
    const BackKeyCase& c = GetParam();
    ui->Push(c.topWindow);
    engine().GetClock().timeScale = c.timeScale;

    PressBack();
    // PressBack has already run one frame, so 20 means 1 + 19 frames of 0.02 s, or 0.4 s between
    // presses; 30 means 0.6 s.
    Frames(c.framesBetweenPresses - 1, kFrame);
    PressBack();
    Frames(3, kFrame);
    EXPECT_FALSE(engine().QuitRequested()) << "0.06 s after the second press";
    Frames(3, kFrame);
    EXPECT_EQ(engine().QuitRequested(), c.quits) << "0.12 s after the second press";
    Frames(50, kFrame);
    EXPECT_EQ(engine().QuitRequested(), c.quits);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKeyTest,
                         ::testing::Values(BackKeyCase{"presses0_4sApart", 20, 1, UIType::MapChoosePlane, true},
                                           BackKeyCase{"presses0_6sApart", 30, 1, UIType::MapChoosePlane, false},
                                           BackKeyCase{"gameClockStopped", 20, 0, UIType::MapChoosePlane, true},
                                           BackKeyCase{"loadingOnTop", 20, 1, UIType::Loading, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackKeyScene, PressesWhileLoadingDoNotCountTowardsQuitting) {
    ui->Push(UIType::Loading);
    PressBack();
    ui->Pop();
    // Comes one frame after the press under Loading, so the game would quit if that press counted.
    PressBack();
    Frames(20, kFrame);
    EXPECT_FALSE(engine().QuitRequested()) << "the first press after loading only arms the back key";
}

}  // namespace
}  // namespace menutest
