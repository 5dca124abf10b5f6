// The pop-up's weighted choice and its interval, as the game draws and counts them.
#include "game/ads/AdHighlyRecommented.h"
#include "game/ads/PromotionPick.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
std::vector<PromotionGameInfo> Weights(std::initializer_list<int> weights) {
    std::vector<PromotionGameInfo> out;
    // The id takes the list's size before the push, so entries become p0, p1, p2 and stay
    // distinct. The weight is the one field these tests depend on.
    for (int w : weights) out.push_back({nullptr, "game", "p" + std::to_string(out.size()), "", "x.png", w});
    return out;
}

TEST(PromotionPick, EachDrawPicksTheFirstEntryWhoseRunningSumReachesIt) {
    const auto list = Weights({1, 1, 2});
    EXPECT_EQ(promotion_pick::TotalWeight(list, promotion_pick::kPopUpWalk), 4);
    // The running sums are 1, 2 and 4. Draw 3 is past the second sum, so it falls to index 2, as
    // draw 4 does.
    const std::size_t expected[] = {0, 1, 2, 2};  // draws 1, 2, 3, 4
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(promotion_pick::IndexForDraw(list, r, promotion_pick::kPopUpWalk), expected[r - 1]) << r;
}

TEST(PromotionPick, ThePopUpWalksEightEntriesAndDrawsOnlyAmongThem) {
    // The ninth entry holds 100 of the 108 weight. If a draw ranged over the full total, 200 draws
    // below index 8 would be all but impossible.
    const auto nine = Weights({1, 1, 1, 1, 1, 1, 1, 1, 100});
    EXPECT_EQ(promotion_pick::TotalWeight(nine, promotion_pick::kPopUpWalk), 8) << "the ninth cannot be drawn";
    for (int i = 0; i < 200; ++i) EXPECT_LT(promotion_pick::RandomIndex(nine, promotion_pick::kPopUpWalk), 8u);
    const std::size_t all = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(promotion_pick::IndexForDraw(nine, 9, all), 8u) << "the level grid walks the whole list";
    EXPECT_EQ(promotion_pick::RandomIndex(Weights({0, 0}), all), 0u) << "zero weights show the first";
    // An empty list also answers 0, which is no valid index there, so a caller has to check for
    // emptiness before using it.
    EXPECT_EQ(promotion_pick::RandomIndex({}, all), 0u);
}

TEST(PopUpInterval, ShowsAfterEveryThirdResultAndTheCountRestarts) {
    int playTimes = 0;
    std::vector<bool> shown;
    for (int result = 1; result <= 7; ++result) {
        ++playTimes;  // one results screen
        // The count is passed by reference and goes back to 0 on a showing. Results 3 and 6 show,
        // which leaves 1 after the seventh.
        shown.push_back(AdHighlyRecommented::TakeShowTurn(playTimes, 3, false));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true, false}));
    EXPECT_EQ(playTimes, 1);
    EXPECT_TRUE(AdHighlyRecommented::TakeShowTurn(playTimes, 3, true)) << "forced by the space key";
    EXPECT_EQ(playTimes, 1) << "a forced showing leaves the count";
}
}  // namespace
