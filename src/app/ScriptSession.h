#pragma once
// The script of --script for the whole run, so the headless and the windowed loops each need
// one call after every frame and one at the end. Without a script the calls do nothing.
#include <string>

#include "app/ScriptRunner.h"

namespace sfapp::script {

// Reads and checks the whole script before anything runs. False when it cannot be read or a
// line is malformed; that line is then on stderr.
bool Load(const std::string& path, ScriptClock clock);
bool Active();
// After each frame: false once the script has passed or failed, so the run stops there.
bool AfterFrame();
// The run is over: with a script, its failure line goes to stderr and its verdict is the exit
// code (1 failed, 0 passed; a step still waiting fails with `whyUnfinished`); without, `code`.
int Exit(int code, const std::string& whyUnfinished);

}  // namespace sfapp::script
