// The game in a window under a virtual display: the bot plays a level and the picture of a late
// frame must be a real scene (many colours, nothing filling most of the screen).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Asset.h"

#include "support/Display.h"
#include "support/EngineFixture.h"

namespace {

// The command below passes no --width or --height, so these are the sizes the game must choose by
// itself.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr size_t kMinColours = 500;
// Of the 921600 pixels in a 1280 by 720 picture, at most 552960 may share one colour.
constexpr double kMaxShareOfOneColour = 0.6;

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

TEST(Screenshot, ABotPlayedLevelDrawsASceneWithTheDisplay) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    sftest::TempDir dir;
    const std::string shot = dir.file("shot.png");
    std::string xvfb = "xvfb-run";
    for (const std::string& option : sftest::XvfbDisplayOptions()) xvfb += " " + option;
    // The variables stand before xvfb-run, so the game it starts inherits them; the null and dummy
    // audio drivers let it run without a sound device.
    const std::string cmd = "ASAN_OPTIONS=" + sftest::DisplayProcessAsanOptions() +
                            " ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy " + xvfb + " -s \"-screen 0 1280x720x24\" " +
                            std::string(SF_TEST_BINARY_DIR) +
                            "/sevenfront --bot --map 1 --level 5 --seed 5 --frames 900 --screenshot " + shot +
                            " --data-dir " + dir.file("data") + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code, so WIFEXITED has to hold before
    // WEXITSTATUS means anything.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;

    std::ifstream file(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto picture = sf::Texture::Decode(bytes);
    ASSERT_TRUE(picture) << "no picture at " << shot;
    const int width = picture->Width(), height = picture->Height();
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    const std::vector<std::uint8_t>& pixels = picture->Pixels();

    // Counts pixels by colour, with red, green and blue packed into one key: 255, 128, 0 becomes
    // 0xFF8000. The fourth byte of each pixel is left out, so alpha cannot make two equal colours
    // count as different.
    std::unordered_map<std::uint32_t, size_t> counts;
    const size_t total = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < total; ++i) {
        const std::uint8_t* p = pixels.data() + 4 * i;
        ++counts[(std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]];
    }
    size_t largest = 0;
    for (const auto& [colour, n] : counts) largest = std::max(largest, n);
    // The two limits catch different failures: a smooth gradient may pass the first, but a picture
    // with many colours in one corner of a blank screen fails the second. A single flat colour
    // gives a count of 1 and a share of 1.0 and fails both.
    EXPECT_GE(counts.size(), kMinColours) << "a plain picture";
    EXPECT_LE(static_cast<double>(largest) / static_cast<double>(total), kMaxShareOfOneColour);
}

}  // namespace
