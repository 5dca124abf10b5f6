#include "DrawnTest.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Asset.h"

extern char** environ;

namespace rendertest {
namespace {

constexpr const char* kXvfbRun = "xvfb-run";
constexpr const char* kScreen = "-screen 0 1280x720x24";

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    for (size_t from = 0; from <= dirs.size();) {
        const size_t colon = std::min(dirs.find(':', from), dirs.size());
        if (std::filesystem::exists(std::filesystem::path(dirs.substr(from, colon - from)) / program)) return true;
        from = colon + 1;
    }
    return false;
}

// Runs this test alone in `xvfb-run -a -s "-screen 0 1280x720x24" <this binary> --gtest_filter=<test>`.
int RunSelfUnderXvfb() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<std::string> args = {kXvfbRun, "-a", "-s", kScreen, self, filter};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, kXvfbRun, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void DrawnTest::SetUp() {
    EngineTest::SetUp();
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return;
    if (!OnPath(kXvfbRun)) GTEST_SKIP() << "no display and no xvfb-run to make one";
    ranElsewhere_ = true;
    ASSERT_EQ(RunSelfUnderXvfb(), 0) << "the test failed when run under xvfb-run (its output is above)";
}

void DrawnTest::OpenWindow() {
    sf::WindowOptions options;
    options.title = "Sevenfront render test";
    options.vsync = false;
    ASSERT_TRUE(sf::Engine::Get().GetSystem<sf::Window>().Open(options)) << "no GL window on this display";
    renderer().KeepFrames(true);
}

sf::Color Picture::At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

Picture DrawnTest::LastFrame() {
    Picture p;
    const auto& bottomUp = renderer().LastFrame(p.width, p.height);
    const size_t row = static_cast<size_t>(p.width) * 4;
    p.rgba.resize(bottomUp.size());
    for (int y = 0; y < p.height; ++y)
        std::memcpy(p.rgba.data() + static_cast<size_t>(y) * row, bottomUp.data() + static_cast<size_t>(p.height - 1 - y) * row, row);
    return p;
}

Picture DrawnTest::LoadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture p;
    if (auto t = sf::Texture::Decode(bytes)) {
        p.width = t->Width();
        p.height = t->Height();
        p.rgba = t->Pixels();
    }
    return p;
}

}  // namespace rendertest
