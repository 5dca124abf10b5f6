#pragma once
// Runs a parsed script against the running game, a little after every frame. Steps that touch
// the screen go through the same input queue as a real finger (down in one frame, up in the
// next); steps that check something keep the frames running while they wait: an `expect`
// passes as soon as what it expects holds and fails when it still does not after
// kExpectSettleSeconds (a panel that slides in needs a few frames), a `press` waits as long for
// its object to become pressable, `wait-until` waits up to its timeout. The first failed step
// ends the script with one line: "FILE:LINE: STEP: what was seen instead".
#include <string>

#include "app/ScriptParser.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class GameObject;
}

namespace sfapp {

// What a script's waits count: game time (the fixed step of headless runs, unscaled so a
// paused game does not stop them) or the wall clock (a window).
enum class ScriptClock { Game, Real };

inline constexpr float kExpectSettleSeconds = 2.0f;
// How long play-level waits for a level to appear, and for it to end (a level's clock runs
// 90 s by default; a run that never ends is cut off here).
inline constexpr float kLevelAppearSeconds = 10.0f;
inline constexpr float kLevelEndSeconds = 600.0f;
// The finger a script taps with: the first finger on the screen.
inline constexpr int kScriptFinger = 0;

class ScriptRunner {
public:
    enum class Status { Running, Passed, Failed };

    ScriptRunner(Script script, ScriptClock clock);

    // After a frame: runs steps until one needs more frames. Passed once every step is done.
    Status AfterFrame();
    // The run is ending: a step left unfinished fails with `why`. Answers the final status.
    Status End(const std::string& why);
    Status status() const { return status_; }
    // The failure line; empty unless failed.
    const std::string& Failure() const { return failure_; }

private:
    // What a step answers for this frame.
    enum class Outcome {
        Next,       // done; the next step may run at once
        NextFrame,  // done, but its input takes effect in the next frame: the next step waits for it
        Again,      // not done; ask again after the next frame
        Fail,       // failed with problem_
    };

    double Now() const;
    Outcome Advance(const ScriptStep& step, double elapsed);
    Outcome WaitOrFail(double elapsed, double limit, std::string problem);
    Outcome Press(const ScriptStep& step, double elapsed);
    Outcome Tap(const ScriptStep& step);
    Outcome Drag(const ScriptStep& step, double elapsed);
    Outcome Key(const ScriptStep& step);
    Outcome WaitUntilVisible(const ScriptStep& step, double elapsed);
    Outcome Screenshot(const ScriptStep& step);
    Outcome PlayLevel(double elapsed);
    // Empty when the expectation holds; otherwise what was seen.
    static std::string Check(const ScriptStep& step);

    Script script_;
    ScriptClock clock_;
    Status status_ = Status::Running;
    std::string failure_;
    size_t index_ = 0;
    double stepStart_ = -1;  // when the current step began, on the script's clock
    int phase_ = 0;          // how far a step of several frames has come
    std::string problem_;
    sf::Vector2 finger_{0, 0};
    sf::Ref<sf::GameObject> player_;
    double levelOverAt_ = 0;  // game time of the level's outcome
};

}  // namespace sfapp
