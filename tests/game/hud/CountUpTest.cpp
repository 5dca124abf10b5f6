// The coin count-up: 50 steps of ceiling(distance / 50), landing exactly on the target.
#include "game/hud/CountUp.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Advance runs before each read, so the list leaves out the starting value and ends with the
// target. Equal ends give an empty list.
std::vector<int> Shown(int from, int to) {
    CountUp count(from, to);
    std::vector<int> shown;
    while (count.Advance()) shown.push_back(count.Shown());
    return shown;
}

TEST(CountUpTest, ThreeHundredCountsSixAtATimeInFiftyFrames) {
    const std::vector<int> shown = Shown(0, 300);
    ASSERT_EQ(shown.size(), 50u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], 6 * static_cast<int>(i + 1));
}

TEST(CountUpTest, EndsExactlyOnTheTargetWhateverTheDistance) {
    struct Case { int from, to; size_t frames; int firstStep; };
    // 180 to 600 steps by ceiling(8.4) = 9: 46 steps reach 594 and the 47th is cut short at 600.
    // From 30 to 0 the ceiling of -0.6 is 0, a step that would never arrive, so the target is
    // expected in one jump.
    for (const Case& c : {Case{0, 7, 7, 1}, Case{0, 301, 43, 7}, Case{180, 600, 47, 189}, Case{600, 0, 50, 588},
                          Case{5, 5, 0, 5}, Case{30, 0, 1, 0}}) {
        const std::vector<int> shown = Shown(c.from, c.to);
        ASSERT_EQ(shown.size(), c.frames) << c.from << " -> " << c.to;
        if (shown.empty()) continue;
        EXPECT_EQ(shown.front(), c.firstStep) << c.from << " -> " << c.to;
        EXPECT_EQ(shown.back(), c.to);
    }
}

TEST(CountUpTest, DistancesNearTheIntegerLimitDoNotWrap) {
    // The distance here is 4294967295, more than an int can hold. A wrapped difference would give
    // a wrong step or direction, which the strictly rising check would catch.
    const std::vector<int> up = Shown(INT_MIN, INT_MAX);
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up.back(), INT_MAX);
    for (size_t i = 1; i < up.size(); ++i) EXPECT_GT(up[i], up[i - 1]);
    EXPECT_EQ(Shown(INT_MAX, 0).back(), 0);
}

}  // namespace
