#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace sf::tween {
namespace {
constexpr double kRoundSlack = 1e-5;
}  // namespace

TweenId TweenSystem::Add(TweenRecord record) {
    record.id = nextId_++;
    records_.push_back(std::make_unique<TweenRecord>(std::move(record)));
    index_[records_.back()->id] = records_.back().get();
    return records_.back()->id;
}

TweenRecord* TweenSystem::Find(TweenId id) {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

void TweenSystem::Kill(TweenId id, bool complete) {
    TweenRecord* record = Find(id);
    if (!record) return;
    if (!complete) {
        Remove(*record);
        return;
    }
    if (!record->started) {
        record->started = true;
        if (record->captureStart) record->captureStart();
    }
    Finish(*record);
}

int TweenSystem::KillAll(const void* target, bool complete) {
    if (!target) return 0;
    std::vector<TweenId> ids;
    for (const auto& r : records_)
        if (!r->killed && r->target == target) ids.push_back(r->id);
    for (TweenId id : ids) Kill(id, complete);
    return static_cast<int>(ids.size());
}

void TweenSystem::Clear() {
    for (auto& r : records_) r->killed = true;
    index_.clear();
}

void TweenSystem::AfterUpdate() { Tick(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenSystem::Tick(float scaledDelta, float unscaledDelta) {
    // Tweens started by callbacks during this pass wait for the next frame.
    const size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& record = *records_[i];
        if (record.killed) continue;
        if (!Advance(record, record.unscaledTime ? unscaledDelta : scaledDelta) && !record.killed) Remove(record);
    }
    std::erase_if(records_, [](const auto& r) { return r->killed; });
}

bool TweenSystem::Advance(TweenRecord& record, float delta) {
    if (record.linked && record.link.expired()) return false;
    if (record.delay > 0) {
        record.delay -= delta;
        if (record.delay > 0) return true;
        delta = -record.delay;  // the part of this frame after the delay ran out
        record.delay = 0;
    }
    if (!record.started) {
        record.started = true;
        if (record.captureStart) record.captureStart();
    }
    if (record.duration <= 0) {
        Finish(record);
        return false;
    }
    record.elapsed += delta;
    const double rounds = record.elapsed / record.duration;
    // Frame times add up with rounding error: a round that is due within a hair counts as done,
    // so a 1 s tween on 0.02 s frames ends on its 50th frame, not its 51st.
    const auto round = static_cast<long long>(std::floor(rounds + kRoundSlack));
    if (record.loops >= 0 && round >= std::max(record.loops, 1)) {
        Finish(record);
        return false;
    }
    const double t = std::max(0.0, rounds - static_cast<double>(round));
    record.apply(Progress(record, round, static_cast<float>(t)));
    if (record.onUpdate) record.onUpdate();
    return !record.killed;
}

void TweenSystem::Finish(TweenRecord& record) {
    const long long lastRound = record.loops < 0 ? 0 : std::max(record.loops, 1) - 1;
    record.apply(Progress(record, lastRound, 1.0f));
    if (record.onUpdate) record.onUpdate();
    // Gone before OnComplete runs, so the callback may start a new tween in its place.
    auto onComplete = std::move(record.onComplete);
    Remove(record);
    if (onComplete) onComplete();
}

float TweenSystem::Progress(const TweenRecord& record, long long round, float t) const {
    const bool backwards = record.loopType == LoopType::Yoyo && round % 2 == 1;
    return Evaluate(record.ease, backwards ? 1.0f - t : t);
}

void TweenSystem::Remove(TweenRecord& record) {
    record.killed = true;
    index_.erase(record.id);
}

}  // namespace sf::tween
