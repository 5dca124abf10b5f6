// Each arena drawn from a fixed view under a virtual display with the software renderer, on a
// fixed seed and frame, compared with its reference picture in tests/golden. A changed look shows
// up here first; scripts/golden-update writes the references anew on purpose (look at them).
// The comparison allows the small rounding differences of one renderer build to the next: a
// pixel counts as changed only beyond a per-channel step, and a small share of changed pixels
// passes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

#include "support/Display.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kFrame = 30;            // before the first soldier arrives: the arena alone
constexpr int kRoundingSteps = 3;      // a channel moving by this much (of 255) or less is rounding
constexpr double kMaxShareChanged = 0.01;

struct ArenaView {
    int map;
    const char* camera;  // X,Y,Z,YAW,PITCH as --camera takes it
};

void PrintTo(const ArenaView& v, std::ostream* os) { *os << "map " << v.map << " from " << v.camera; }

// From behind the player's start (south of the middle), raised and looking north over the arena.
const ArenaView kViews[] = {
    {1, "-6,4,-24,15,12"}, {2, "-6,4,-25,15,12"}, {3, "-6,4,-23,15,12"}, {4, "-6,4,-26,15,12"},
    {5, "-6,4,-27,15,12"}, {6, "-6,4,-24,15,12"}, {7, "-6,4,-25,15,12"},
};

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }
bool Updating() { return std::getenv("SF_GOLDEN_UPDATE") != nullptr; }

std::string Reference(int map) { return std::string(SF_TEST_SOURCE_DIR) + "/tests/golden/arena" + std::to_string(map) + ".png"; }

// Where a failing run leaves its picture, to be looked at next to the reference.
std::string Kept(int map) {
    const std::string dir = std::string(SF_TEST_BINARY_DIR) + "/golden-out";
    std::filesystem::create_directories(dir);
    return dir + "/arena" + std::to_string(map) + ".png";
}

std::shared_ptr<sf::Texture> ReadPicture(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    return sf::Texture::Decode(bytes);
}

int Draw(const ArenaView& view, const std::string& shot, const std::string& dataDir) {
    std::string xvfb = "xvfb-run";
    for (const std::string& option : sftest::XvfbDisplayOptions()) xvfb += " " + option;
    const std::string cmd = "ASAN_OPTIONS=" + sftest::DisplayProcessAsanOptions() + " ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy " +
                            xvfb + " -s \"-screen 0 1280x720x24\" " + std::string(SF_TEST_BINARY_DIR) + "/sevenfront --map " +
                            std::to_string(view.map) + " --level 1 --seed 1 --backend off --frames " + std::to_string(kFrame) +
                            " --camera " + view.camera + " --width " + std::to_string(kWidth) + " --height " +
                            std::to_string(kHeight) + " --screenshot " + shot + " --data-dir " + dataDir + " >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

// The share of pixels whose red, green or blue moved by more than rounding.
double ShareChanged(const sf::Texture& a, const sf::Texture& b) {
    const std::vector<std::uint8_t>& pa = a.Pixels();
    const std::vector<std::uint8_t>& pb = b.Pixels();
    const size_t pixels = pa.size() / 4;
    size_t changed = 0;
    for (size_t i = 0; i < pixels; ++i)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(pa[4 * i + c]) - int(pb[4 * i + c])) > kRoundingSteps) {
                ++changed;
                break;
            }
    return static_cast<double>(changed) / static_cast<double>(std::max<size_t>(pixels, 1));
}

class GoldenImage : public ::testing::TestWithParam<ArenaView> {};

TEST_P(GoldenImage, TheArenaLooksAsItsReference) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const ArenaView& view = GetParam();
    sftest::TempDir dir;
    const std::string shot = dir.file("shot.png");
    const int status = Draw(view, shot, dir.file("data"));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game did not draw arena " << view.map;
    const auto picture = ReadPicture(shot);
    ASSERT_TRUE(picture) << "no picture at " << shot;
    ASSERT_EQ(picture->Width(), kWidth);
    ASSERT_EQ(picture->Height(), kHeight);

    if (Updating()) {
        std::filesystem::copy_file(shot, Reference(view.map), std::filesystem::copy_options::overwrite_existing);
        std::printf("wrote %s\n", Reference(view.map).c_str());
        return;
    }
    const auto reference = ReadPicture(Reference(view.map));
    ASSERT_TRUE(reference) << "no reference " << Reference(view.map) << " (scripts/golden-update writes it)";
    ASSERT_EQ(reference->Width(), kWidth);
    ASSERT_EQ(reference->Height(), kHeight);
    const double share = ShareChanged(*picture, *reference);
    if (share > kMaxShareChanged)
        std::filesystem::copy_file(shot, Kept(view.map), std::filesystem::copy_options::overwrite_existing);
    EXPECT_LE(share, kMaxShareChanged) << "arena " << view.map << " changed: " << share * 100 << " % of its pixels; drawn now: "
                                       << Kept(view.map) << ", reference: " << Reference(view.map);
}

INSTANTIATE_TEST_SUITE_P(Arenas, GoldenImage, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<ArenaView>& info) { return "arena" + std::to_string(info.param.map); });

}  // namespace
