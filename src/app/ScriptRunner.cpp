/*
 * Plays a script's steps one by one against the running game. AfterFrame works out how long the
 * current step has been going and passes it to Advance, which hands it to a handler for its kind
 * or to Check; the Outcome that comes back decides whether the runner goes on at once, goes on in
 * the next frame, stays on the step or stops. Handlers that need several frames keep their place
 * in phase_, which is cleared between steps, so every handler starts from phase 0. The reasons
 * given by the target checks end up in the failure line.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/BotSeam.h"
#include "app/LevelFigures.h"
#include "app/ScriptPref.h"
#include "app/ScriptTargets.h"
#include "game/foundation/ButtonClick.h"
#include "game/session/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/ui/UiScreen.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"

namespace sfapp {
namespace {

using Kind = ScriptStep::Kind;

// Tap and Drag give positions in canvas units, while injected touches take screen points.
sf::Vector2 ScreenPoint(float x, float y) { return sf::UiScreen::CanvasToScreen({x, y}); }

void Finger(sf::TouchPhase phase, sf::Vector2 at) { sf::Input::InjectTouch(kScriptFinger, phase, at); }

// std::to_string writes six decimals, so 2.5 is cut from "2.500000" to "2.5 s". For 10 the zeros
// stop at the point, which is then dropped as well: "10 s", not "1 s".
std::string Seconds(double s) {
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + " s";
}

// Empty when the named object shows (or, for `hidden`, does not).
std::string CheckShown(const std::string& name, bool wantVisible) {
    const Target target = FindTarget(name);
    // For `hidden`, finding no active object is a pass. An ambiguous name still fails, because
    // several active objects bear it.
    if (!target.object) return wantVisible || target.ambiguous ? target.problem : "";
    const std::string why = WhyNotVisible(*target.object);
    if (wantVisible) return why;
    return why.empty() ? "it is visible" : "";
}

// Empty when the reading of the named object is `want`.
template <class Read>
std::string CheckState(const std::string& name, Read read, bool want) {
    const Target target = FindTarget(name);
    if (!target.object) return target.problem;
    const Reading reading = read(*target.object);
    if (!reading.problem.empty()) return reading.problem;
    // The comparison uses the value alone; the text only words the failure.
    return reading.value == want ? "" : "it is " + reading.text;
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, ScriptClock clock) : script_(std::move(script)), clock_(clock) {}

// The two clocks count from different origins, so a result is only good for a difference with
// another one from the same clock.
double ScriptRunner::Now() const {
    if (clock_ == ScriptClock::Game) return sf::Engine::Get().GetClock().unscaledTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ScriptRunner::Status ScriptRunner::AfterFrame() {
    // Several steps can finish in one frame: three expectations that already hold all pass in a
    // single call.
    while (status_ == Status::Running) {
        if (index_ >= script_.steps.size()) {
            status_ = Status::Passed;
            break;
        }
        const ScriptStep& step = script_.steps[index_];
        // A negative start means the step has not been asked yet, so its time counts from its
        // first turn and not from the end of the step before.
        if (stepStart_ < 0) stepStart_ = Now();
        const Outcome outcome = Advance(step, Now() - stepStart_);
        if (outcome == Outcome::Again) break;
        if (outcome == Outcome::Fail) {
            status_ = Status::Failed;
            failure_ = StepLine(script_.file, step, problem_);
            break;
        }
        // The phase must go back to 0 with the index: a Tap that began in phase 1 would lift a
        // finger it never put down.
        ++index_;
        stepStart_ = -1;
        phase_ = 0;
        if (outcome == Outcome::NextFrame) break;
    }
    return status_;
}

ScriptRunner::Status ScriptRunner::End(const std::string& why) {
    if (status_ != Status::Running) return status_;
    // When the last step answered NextFrame, index_ is already past the end while the status is
    // still Running. A run that stops in that gap has done every step, so it passes.
    if (index_ >= script_.steps.size()) {
        status_ = Status::Passed;
    } else {
        status_ = Status::Failed;
        failure_ = StepLine(script_.file, script_.steps[index_], why);
    }
    return status_;
}

// Only the problem of the final try is kept, so the failure line tells what was seen last. With a
// limit of 2 s, 1.98 s asks again and 2.0 s fails.
ScriptRunner::Outcome ScriptRunner::WaitOrFail(double elapsed, double limit, std::string problem) {
    if (elapsed < limit) return Outcome::Again;
    problem_ = std::move(problem);
    return Outcome::Fail;
}

ScriptRunner::Outcome ScriptRunner::Advance(const ScriptStep& step, double elapsed) {
    switch (step.kind) {
        case Kind::Press: return Press(step, elapsed);
        case Kind::Tap: return Tap(step);
        case Kind::Drag: return Drag(step, elapsed);
        case Kind::Type:
            sf::Input::InjectText(step.name);
            return Outcome::NextFrame;
        case Kind::Key: return Key(step);
        // A wait of 0 is done on its first turn, without costing a frame.
        case Kind::Wait: return elapsed >= step.numbers[0] ? Outcome::Next : Outcome::Again;
        case Kind::WaitUntilVisible: return WaitUntilVisible(step, elapsed);
        case Kind::Send:
            ButtonClick::Send(step.event);
            return Outcome::NextFrame;
        case Kind::Screenshot: return Screenshot(step);
        case Kind::PlayLevel: return PlayLevel(elapsed);
        case Kind::ExpectQuit:
            if (sf::Engine::Get().QuitRequested()) return Outcome::Next;
            return WaitOrFail(elapsed, step.numbers[0], "the game did not quit");
        default: break;
    }
    // The kinds left are the expectations. Each turn checks them afresh, so a state that comes
    // true late still passes.
    std::string seen = Check(step);
    return seen.empty() ? Outcome::Next : WaitOrFail(elapsed, kExpectSettleSeconds, std::move(seen));
}

std::string ScriptRunner::Check(const ScriptStep& step) {
    switch (step.kind) {
        case Kind::ExpectVisible: return CheckShown(step.name, true);
        case Kind::ExpectHidden: return CheckShown(step.name, false);
        case Kind::ExpectOn: return CheckState(step.name, ToggleOn, true);
        case Kind::ExpectOff: return CheckState(step.name, ToggleOn, false);
        case Kind::ExpectEnabled: return CheckState(step.name, Interactable, true);
        case Kind::ExpectDisabled: return CheckState(step.name, Interactable, false);
        case Kind::ExpectText: {
            const Target target = FindTarget(step.name);
            if (!target.object) return target.problem;
            const Reading reading = ShownText(*target.object);
            if (!reading.problem.empty()) return reading.problem;
            return reading.text == step.text ? "" : "it shows \"" + reading.text + "\"";
        }
        case Kind::ExpectPref: return PrefMismatch(step.name, step.text);
        case Kind::ExpectAt:
        case Kind::ExpectSize: {
            const Target target = FindTarget(step.name);
            if (!target.object) return target.problem;
            const Reading reading = Placement(*target.object, step.kind == Kind::ExpectAt,
                                              sf::Vector2(step.numbers[0], step.numbers[1]));
            // Placement leaves both texts empty when the figures are close enough, which is the
            // pass that Check's caller looks for.
            return reading.problem.empty() ? reading.text : reading.problem;
        }
        case Kind::ExpectOnScreen:
        case Kind::ExpectApart: return CheckRects(step.names, step.kind == Kind::ExpectApart);
        default: return "not an expectation";
    }
}

// Down on the object's centre once it can be pressed, up in the next frame.
ScriptRunner::Outcome ScriptRunner::Press(const ScriptStep& step, double elapsed) {
    // The release comes before the lookup and uses the stored point: the object may have moved or
    // gone since the finger went down.
    if (phase_ == 1) {
        Finger(sf::TouchPhase::Ended, finger_);
        return Outcome::NextFrame;
    }
    const Target target = FindTarget(step.name);
    if (!target.object) return WaitOrFail(elapsed, kExpectSettleSeconds, target.problem);
    // WhyNotPressable writes the object's centre into finger_, the point that both the touch down
    // and the release use.
    if (std::string why = WhyNotPressable(*target.object, finger_); !why.empty())
        return WaitOrFail(elapsed, kExpectSettleSeconds, std::move(why));
    Finger(sf::TouchPhase::Began, finger_);
    phase_ = 1;
    return Outcome::Again;
}

// Unlike Press, this looks at nothing under the finger, so it neither waits for an object nor
// fails.
ScriptRunner::Outcome ScriptRunner::Tap(const ScriptStep& step) {
    if (phase_ == 1) {
        Finger(sf::TouchPhase::Ended, finger_);
        return Outcome::NextFrame;
    }
    finger_ = ScreenPoint(step.numbers[0], step.numbers[1]);
    Finger(sf::TouchPhase::Began, finger_);
    phase_ = 1;
    return Outcome::Again;
}

// Down at the start, then one move a frame along the line, up at the end after SECONDS.
ScriptRunner::Outcome ScriptRunner::Drag(const ScriptStep& step, double elapsed) {
    const sf::Vector2 from = ScreenPoint(step.numbers[0], step.numbers[1]);
    const sf::Vector2 to = ScreenPoint(step.numbers[2], step.numbers[3]);
    if (phase_ == 0) {
        Finger(sf::TouchPhase::Began, from);
        phase_ = 1;
        return Outcome::Again;
    }
    const double seconds = step.numbers[4];
    // The share of the way follows time, not frames: with 0.5 s for a line from x 100 to x 300,
    // the finger is at 200 after 0.25 s. The cap at 1 keeps a late frame from overshooting, and a
    // time of 0 goes straight to the end without dividing by it.
    const float done = seconds > 0 ? static_cast<float>(std::min(1.0, elapsed / seconds)) : 1.0f;
    Finger(sf::TouchPhase::Moved, from + (to - from) * done);
    if (done < 1.0f) return Outcome::Again;
    // The move just above has already brought the finger to the end, so it lifts where it last
    // was.
    Finger(sf::TouchPhase::Ended, to);
    return Outcome::NextFrame;
}

// A key goes down in one frame and comes up in the next, as a real key does. The phone's back
// key is Escape on the desktop.
ScriptRunner::Outcome ScriptRunner::Key(const ScriptStep& step) {
    // phase_ is 0 on the first call and 1 on the second, which makes the last argument true for
    // the press and false for the release.
    sf::Input::InjectKey(step.name == "back" ? sf::keys::kEscape : sf::keys::kSpace, phase_ == 0);
    if (phase_ == 1) return Outcome::NextFrame;
    phase_ = 1;
    return Outcome::Again;
}

// A missing or ambiguous name also keeps waiting, since the object may yet appear. The last reason
// is added to the message, as in "not visible after 5 s: no active object Shop".
ScriptRunner::Outcome ScriptRunner::WaitUntilVisible(const ScriptStep& step, double elapsed) {
    const std::string why = CheckShown(step.name, true);
    if (why.empty()) return Outcome::Next;
    return WaitOrFail(elapsed, step.numbers[0], "not visible after " + Seconds(step.numbers[0]) + ": " + why);
}

// The renderer writes the next frame it draws: after that frame the file is there.
ScriptRunner::Outcome ScriptRunner::Screenshot(const ScriptStep& step) {
    if (phase_ == 1) {
        if (std::filesystem::exists(step.name)) return Outcome::Next;
        problem_ = "the frame was not written";
        return Outcome::Fail;
    }
    if (!sf::Renderer::SaveScreenshot(step.name)) {
        problem_ = "nothing is drawn in a headless run";
        return Outcome::Fail;
    }
    phase_ = 1;
    return Outcome::Again;
}

// The bot takes over the level's player, as --bot does, until the outcome is decided and the
// level's finish routine has run; then it lets go and the game's own flow goes on.
ScriptRunner::Outcome ScriptRunner::PlayLevel(double elapsed) {
    // Attach has to stay first: its value is 0, the phase_ that each step starts with.
    enum Phase { Attach, Playing, Finishing, Finished };
    if (phase_ == Attach) {
        if (!attachBot) {
            problem_ = "the autoplay bot is not part of this build";
            return Outcome::Fail;
        }
        sf::GameObject* player =
            GameController::instance ? sf::Engine::Get().FindWithTag(GameController::kPlayerTag) : nullptr;
        if (!player) return WaitOrFail(elapsed, kLevelAppearSeconds, "no level is being played");
        attachBot(player);
        // Kept as a Ref because the step lasts many frames and the player may be gone by the time
        // the bot is to let go.
        player_ = player;
        phase_ = Playing;
        return Outcome::Again;
    }
    if (!GameController::instance) {
        problem_ = "the level closed before its outcome";
        return Outcome::Fail;
    }
    if (phase_ == Playing) {
        // The elapsed time is never restarted between phases, so one limit of 600 s covers waiting
        // for the level, playing it and its finish. A level that appears after 8 s has 592 s left.
        if (!LevelOver())
            return WaitOrFail(elapsed, kLevelEndSeconds, "the level has no outcome after " + Seconds(kLevelEndSeconds));
        // Taken in game time, not on the script's clock, because the finish delay it is compared
        // with is game time too.
        levelOverAt_ = sf::Time::time();
        phase_ = Finishing;
        return Outcome::Again;
    }
    // The finish routine waits kFinishDelay of game time from the outcome; one more frame
    // lets everything it started settle.
    if (phase_ == Finishing) {
        if (sf::Time::time() - levelOverAt_ < GameController::kFinishDelay)
            return WaitOrFail(elapsed, kLevelEndSeconds,
                              "the level's finish has not run after " + Seconds(kLevelEndSeconds));
        phase_ = Finished;
        return Outcome::Again;
    }
    if (player_ && detachBot) detachBot(player_.Get());
    return Outcome::Next;
}

}  // namespace sfapp
