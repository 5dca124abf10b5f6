#pragma once
// Something the player tries once (fire, switch weapon, add an item). One component performs
// it and binds the performer; whoever asks gets its answer, or false while nobody performs it.
// A performer unbinds only its own binding, so a newer one is not undone by an older one.
#include <functional>
#include <utility>

namespace sf::fps {

template <class... Args>
class Attempt {
public:
    using Performer = std::function<bool(Args...)>;

    void Bind(const void* owner, Performer performer) {
        owner_ = owner;
        performer_ = std::move(performer);
    }
    void Unbind(const void* owner) {
        if (owner_ != owner) return;
        owner_ = nullptr;
        performer_ = nullptr;
    }
    bool Bound() const { return static_cast<bool>(performer_); }
    bool Try(Args... args) const { return performer_ ? performer_(args...) : false; }

private:
    const void* owner_ = nullptr;
    Performer performer_;
};

}  // namespace sf::fps
