/*
 * Holds the single ScriptRunner of the process, which Load creates and Exit uses up, and turns its
 * status into a go-on flag and an exit code.
 */
#include "app/ScriptSession.h"

#include <cstdio>
#include <memory>

namespace sfapp::script {
namespace {
std::unique_ptr<ScriptRunner>& Runner() {
    static std::unique_ptr<ScriptRunner> runner;
    return runner;
}
}  // namespace

bool Load(const std::string& path, ScriptClock clock) {
    ScriptParse parse = ParseScriptFile(path);
    if (!parse.ok()) {
        std::fprintf(stderr, "%s\n", parse.error.c_str());
        return false;
    }
    Runner() = std::make_unique<ScriptRunner>(std::move(parse.script), clock);
    return true;
}

bool Active() { return Runner() != nullptr; }

bool AfterFrame() { return !Runner() || Runner()->AfterFrame() == ScriptRunner::Status::Running; }

int Exit(int code, const std::string& whyUnfinished) {
    // Moving the runner out empties the slot, so a second Exit just returns its `code`.
    std::unique_ptr<ScriptRunner> runner = std::move(Runner());
    if (!runner) return code;
    // A passed script gives 0 even if `code` is something else.
    if (runner->End(whyUnfinished) == ScriptRunner::Status::Passed) return 0;
    std::fprintf(stderr, "%s\n", runner->Failure().c_str());
    std::fflush(stderr);
    return 1;
}

}  // namespace sfapp::script
