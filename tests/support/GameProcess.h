#pragma once
// Runs the real game executable, as the end-to-end tests of the command line do, and collects
// one of its output streams.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace sftest {

struct GameResult {
    int exitCode = -1;
    std::string output;
};

enum class GameStream { Stdout, Stderr };

// `args` follow the executable's path; the stream not collected is discarded. `environment`
// goes before the command (for example "DISPLAY= " for a machine without a display).
inline GameResult RunGame(const std::string& args, GameStream collect = GameStream::Stdout,
                          const std::string& environment = "") {
    const std::string redirect = collect == GameStream::Stdout ? " 2>/dev/null" : " 2>&1 >/dev/null";
    const std::string cmd = environment + std::string(SF_TEST_BINARY_DIR) + "/sevenfront " + args + redirect;
    GameResult result;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return result;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) result.output.append(buf, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace sftest
