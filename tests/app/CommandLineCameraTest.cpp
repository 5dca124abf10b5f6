// --camera takes exactly five numbers and needs a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// The program name goes in before the pointers are taken: growing the vector afterwards could move
// the strings and leave argv dangling.
sfapp::CommandLine Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "sevenfront");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return sfapp::CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineCamera, TakesFiveNumbersAndNothingElse) {
    const auto good = Parse({"--camera", "-6,4.5,-24,15,12"});
    ASSERT_TRUE(good.errors.empty());
    ASSERT_TRUE(good.camera);
    EXPECT_EQ(*good.camera, (std::array<float, 5>{-6, 4.5f, -24, 15, 12}));
    // Each value breaks one rule: too few numbers, too many, a word among them, an empty last or
    // first field, the wrong separator.
    for (const char* bad : {"1,2,3,4", "1,2,3,4,5,6", "1,2,x,4,5", "1,2,3,4,", ",1,2,3,4", "1;2;3;4;5"}) {
        const auto c = Parse({"--camera", bad});
        EXPECT_FALSE(c.camera) << bad;
        EXPECT_EQ(c.errors.size(), 1u) << bad;
    }
}

TEST(CommandLineCamera, NeedsAWindow) {
    // The five numbers are well formed, so the single error expected is for combining them with
    // --headless.
    const auto c = Parse({"--headless", "--camera", "0,2,0,0,0"});
    EXPECT_EQ(c.errors.size(), 1u);
}

}  // namespace
