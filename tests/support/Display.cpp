/*
 * Decides whether a test that needs a window can run in this process. With a display the test
 * simply goes on. Without one, the current test is spawned again through xvfb-run, filtered to its
 * own name, and the child's exit code becomes this test's result. The child finds DISPLAY set by
 * xvfb-run, so it takes the first path and does not spawn again.
 */
#include "support/Display.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace sftest {
namespace {

constexpr const char* kXvfbRun = "xvfb-run";
constexpr const char* kScreen = "-screen 0 1280x720x24";

// Walks PATH entry by entry: for "/bin:/usr/bin" the colon is at 4, the next search starts at 5,
// finds none and is clamped to the length, 13, which ends the loop. An empty entry leaves the bare
// program name, looked up in the current directory.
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
    // Resolved here because in the child /proc/self/exe would name xvfb-run's interpreter instead
    // of this test.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<std::string> args = {kXvfbRun};
    for (const std::string& option : XvfbDisplayOptions()) args.push_back(option);
    args.insert(args.end(), {"-s", kScreen, self, filter});
    std::vector<char*> argv;
    // These pointers reach into the strings of `args`, so nothing may be added to `args` from here
    // on.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    // The inherited ASAN_OPTIONS is left out so that the child gets a single entry, the extended
    // one added below.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
    env.push_back("ASAN_OPTIONS=" + DisplayProcessAsanOptions());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, kXvfbRun, nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return -1;
    // A child ended by a signal has no exit code; -1 makes the caller's comparison with 0 fail.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// GTEST_SKIP returns from the function it stands in and so needs a void one; the caller still has
// to return by itself.
void Skip() { GTEST_SKIP() << "no display and no xvfb-run to make one"; }

}  // namespace

std::vector<std::string> XvfbDisplayOptions() {
    // "-n" must come before "-a": the automatic search starts from the number given.
    return {"-n", std::to_string(100 + static_cast<int>(getpid() % 4000)), "-a"};
}

std::string DisplayProcessAsanOptions() {
    const char* own = std::getenv("ASAN_OPTIONS");
    std::string options = own ? own : "";
    if (!options.empty()) options += ":";
    // Of two settings for one option the sanitizer keeps the last, so this goes after the user's
    // own.
    return options + "detect_leaks=0";
}

bool RunElsewhereWithoutDisplay() {
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as no display.
    if (display && *display) return false;
    if (!OnPath(kXvfbRun)) {
        Skip();
        return true;
    }
    EXPECT_EQ(RunSelfUnderXvfb(), 0) << "the test failed when run under xvfb-run (its output is above)";
    return true;
}

}  // namespace sftest
