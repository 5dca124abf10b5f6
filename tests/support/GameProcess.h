#pragma once
// Runs the real game executable of this build (sevenfront) as a player or a script would, and
// collects its exit code, standard output and standard error. For the test executables only
// (they know where the build put the game).
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "support/EngineFixture.h"

namespace sftest {

struct GameResult {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

// `environment` goes before the command (for example "DISPLAY= ").
inline GameResult RunGame(const std::string& args, const std::string& environment = "") {
    TempDir scratch;
    const std::string errorsFile = scratch.file("stderr");
    const std::string cmd =
        environment + std::string(SF_TEST_BINARY_DIR) + "/sevenfront " + args + " 2>" + errorsFile + " </dev/null";
    GameResult result;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return result;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) result.output.append(buf, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(errorsFile);
    result.errors.assign(std::istreambuf_iterator<char>(errors), {});
    return result;
}

}  // namespace sftest
