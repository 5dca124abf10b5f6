#pragma once
// A handle on a running tween. Creation returns one; the setters chain:
//
//   tween::LocalMove(tip, {0, 120, 0}, 2).SetEase(Ease::Linear).OnComplete([&] { ... });
//   pulse = Tween::To([&] { return text->color; }, [&](Color c) { text->color = c; }, warnColor, 0.5f)
//               .SetLoops(-1, LoopType::Yoyo);
//   pulse.Kill();
//
// A handle outlives its tween harmlessly: once the tween has completed or was killed, every
// call on it does nothing and IsActive() answers false.
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRecord.h"

namespace sf::tween {

class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    // Tweens any value that blends as start + (end - start) * t: floats, vectors, colours.
    // The start value is read from `getter` when the tween begins (after its delay).
    template <class T, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, const T& end, float duration) {
        auto start = std::make_shared<T>();
        return Create(
            duration, [start, getter] { *start = static_cast<T>(getter()); },
            [start, setter, end](float e) { setter(static_cast<T>(*start + (end - *start) * e)); });
    }
    // The building block of every tween: `apply` gets the eased progress.
    static Tween Create(float duration, std::function<void()> captureStart, std::function<void(float)> apply);

    Tween& SetEase(Ease ease);
    // `count` rounds in all (-1: without end).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Runs on real time, through pauses and slow motion (time scale 0 does not hold it).
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& SetTarget(const void* target);
    // Ends the tween silently once `object` is destroyed.
    Tween& SetLink(const Lifetime& object);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween where it is; with `complete`, jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const;
    TweenId Id() const { return id_; }
    explicit operator bool() const { return IsActive(); }

private:
    TweenRecord* Record() const;
    TweenId id_ = 0;
};

// Kills every tween with that target (see Tween::SetTarget; transform tweens target their
// transform). Answers how many.
int KillAll(const void* target, bool complete = false);
// Kills every tween.
void KillAll();

}  // namespace sf::tween
