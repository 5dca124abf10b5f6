/*
 * Turns tween settings into a record owned by the TweenSystem and reaches that record again by id
 * alone. Each setter looks it up afresh and skips the write when nothing is found, so a chain
 * keeps returning its handle even after the tween has ended.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace sf::tween {

Tween Tween::Create(float duration, std::function<void()> captureStart, std::function<void(float)> apply) {
    TweenRecord record;
    record.duration = duration;
    record.captureStart = std::move(captureStart);
    record.apply = std::move(apply);
    return Tween(Engine::Get().GetSystem<TweenSystem>().Add(std::move(record)));
}

// Use the pointer at once and don't keep it: Tick frees killed records when its pass ends. Ids
// start at 1, so 0 means a handle without a tween.
TweenRecord* Tween::Record() const {
    if (!id_) return nullptr;
    auto* system = Engine::Get().FindSystem<TweenSystem>();
    return system ? system->Find(id_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* r = Record()) r->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* r = Record()) {
        // Any negative count becomes -1; 0 is stored as it is but still plays one round.
        r->loops = count < 0 ? -1 : count;
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = Record()) r->delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto* r = Record()) r->unscaledTime = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto* r = Record()) r->target = target;
    return *this;
}

Tween& Tween::SetLink(const Lifetime& object) {
    if (auto* r = Record()) {
        r->link = object.LifeToken();
        // An empty weak_ptr also reads as expired, so this flag tells a tween that was never
        // linked from one whose object is gone.
        r->linked = true;
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* r = Record()) r->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* r = Record()) r->onComplete = std::move(callback);
    return *this;
}

// Completing a tween that has not started captures its start value first, because the end is
// blended from it.
void Tween::Kill(bool complete) {
    if (auto* system = Engine::Get().FindSystem<TweenSystem>()) system->Kill(id_, complete);
}

bool Tween::IsActive() const { return Record() != nullptr; }

int KillAll(const void* target, bool complete) {
    auto* system = Engine::Get().FindSystem<TweenSystem>();
    return system ? system->KillAll(target, complete) : 0;
}

// No end value is applied here. Records are only marked, and freed at the end of a later or
// current Tick.
void KillAll() {
    if (auto* system = Engine::Get().FindSystem<TweenSystem>()) system->Clear();
}

}  // namespace sf::tween
