#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/EngineFixture.h"

namespace {
struct RunResult {
    int exitCode;
    std::string output;
};

// Runs the real game executable and collects its standard output.
RunResult RunGame(const std::string& args) {
    const std::string cmd = std::string(SF_TEST_BINARY_DIR) + "/sevenfront " + args + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
}  // namespace

TEST(HeadlessRun, RunsTheFramesAndLeavesTheSettingsStore) {
    sftest::TempDir dir;
    const RunResult r = RunGame("--headless --frames 120 --data-dir " + dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("settings.sqlite3")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("sevenfront.log")));
}

TEST(HeadlessRun, HelpListsTheOptionsAndBadOptionsFail) {
    const RunResult help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--bot", "--map", "--level", "--seed", "--data-dir", "--ads",
                               "--lang", "--screenshot"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_EQ(RunGame("--no-such-option").exitCode, 2);
    EXPECT_EQ(RunGame("--map 9").exitCode, 2);
}
