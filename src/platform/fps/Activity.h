#pragma once
// Something the player does for a while (attack, reload, run, ...). Starting goes through
// "try start": it fails while the activity is already active, while it is blocked for a time,
// or when any start condition says no; stopping likewise asks the stop conditions. Listeners
// hear each start and stop.
#include <functional>
#include <string>
#include <vector>

#include "platform/fps/HookList.h"

namespace sf::fps {

class Activity {
public:
    explicit Activity(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool Active() const { return active_; }

    bool TryStart();
    bool TryStop();
    // Stops without asking the stop conditions (death, weapon switch).
    void Stop();
    // No start succeeds for `seconds` of game time; stops it too when `stopNow`.
    void Disallow(float seconds, bool stopNow = true);
    bool Blocked() const;

    // A condition every start (or stop) must pass; removed by the token.
    HookToken AddStartCondition(std::function<bool()> condition);
    HookToken AddStopCondition(std::function<bool()> condition);
    void RemoveCondition(HookToken token);

    HookList<> onStart;
    HookList<> onStop;

    // Counts starts, so a listener can tell one press from the next.
    unsigned StartCount() const { return starts_; }
    // Game time of the last start.
    float StartTime() const { return startTime_; }

private:
    struct Condition {
        HookToken token;
        bool forStart;
        std::function<bool()> test;
    };
    bool Passes(bool forStart) const;

    std::string name_;
    bool active_ = false;
    unsigned starts_ = 0;
    float startTime_ = 0.0f;
    float blockedUntil_ = -1.0f;
    std::vector<Condition> conditions_;
    HookToken nextToken_ = 1;
};

}  // namespace sf::fps
