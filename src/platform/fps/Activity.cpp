/*
 * Keeps an on/off state whose changes must pass a time block and a list of conditions. TryStart
 * checks all of these, TryStop only the stop conditions, and both stops end in Stop, which calls
 * onStop only if the activity was active.
 */
#include "platform/fps/Activity.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace sf::fps {

bool Activity::TryStart() {
    if (active_ || Blocked() || !Passes(true)) return false;
    // State, count and time are set before the call, so listeners already see the new start.
    active_ = true;
    ++starts_;
    startTime_ = Time::time();
    onStart.Call();
    return true;
}

bool Activity::TryStop() {
    if (!active_ || !Passes(false)) return false;
    Stop();
    return true;
}

void Activity::Stop() {
    if (!active_) return;
    active_ = false;
    onStop.Call();
}

void Activity::Disallow(float seconds, bool stopNow) {
    // A shorter block never cuts a longer one: blocked until 10, a call at time 5 for 2 seconds
    // leaves 10.
    blockedUntil_ = std::max(blockedUntil_, Time::time() + seconds);
    if (stopNow) Stop();
}

bool Activity::Blocked() const { return Time::time() < blockedUntil_; }

HookToken Activity::AddStartCondition(std::function<bool()> condition) {
    conditions_.push_back({nextToken_, true, std::move(condition)});
    return nextToken_++;
}

HookToken Activity::AddStopCondition(std::function<bool()> condition) {
    conditions_.push_back({nextToken_, false, std::move(condition)});
    return nextToken_++;
}

void Activity::RemoveCondition(HookToken token) {
    std::erase_if(conditions_, [token](const Condition& c) { return c.token == token; });
}

bool Activity::Passes(bool forStart) const {
    // Tests run on a copy, so one may add or remove conditions without upsetting the loop.
    const auto snapshot = conditions_;
    return std::all_of(snapshot.begin(), snapshot.end(),
                       [forStart](const Condition& c) { return c.forStart != forStart || c.test(); });
}

}  // namespace sf::fps
