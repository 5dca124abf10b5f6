#pragma once
// Runs every tween once a frame, after the scripts' Update and routines, on game time or on
// real time as each tween asks.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/tween/TweenRecord.h"

namespace sf::tween {

class TweenSystem : public EngineSystem {
public:
    TweenId Add(TweenRecord record);
    TweenRecord* Find(TweenId id);
    void Kill(TweenId id, bool complete);
    int KillAll(const void* target, bool complete);
    void Clear();
    size_t ActiveCount() const { return index_.size(); }

    void AfterUpdate() override;
    // Moves every tween on; public so tools can drive tweens without a frame loop.
    void Tick(float scaledDelta, float unscaledDelta);

private:
    // Advances one tween; false when it has finished.
    bool Advance(TweenRecord& record, float delta);
    void Finish(TweenRecord& record);
    // The eased progress of round `round` at raw progress `t` (back rounds of a yoyo run backwards).
    float Progress(const TweenRecord& record, long long round, float t) const;
    void Remove(TweenRecord& record);

    std::vector<std::unique_ptr<TweenRecord>> records_;
    std::unordered_map<TweenId, TweenRecord*> index_;
    TweenId nextId_ = 1;
};

}  // namespace sf::tween
