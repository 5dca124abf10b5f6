#pragma once
// A value the player exposes (health, current weapon, ammunition). Either stored here, or bound
// to the component that owns it, which then answers every read. Setting a stored value tells
// the listeners when it changes.
#include <functional>
#include <utility>

#include "platform/fps/HookList.h"

namespace sf::fps {

template <class T>
class Value {
public:
    explicit Value(T initial = T{}) : stored_(std::move(initial)) {}

    T Get() const { return getter_ ? getter_() : stored_; }
    void Set(T value) {
        if (setter_) {
            setter_(value);
            return;
        }
        if (value == stored_) return;
        stored_ = std::move(value);
        onChanged.Call(stored_);
    }

    void Bind(const void* owner, std::function<T()> getter, std::function<void(const T&)> setter = nullptr) {
        owner_ = owner;
        getter_ = std::move(getter);
        setter_ = std::move(setter);
    }
    void Unbind(const void* owner) {
        if (owner_ != owner) return;
        owner_ = nullptr;
        getter_ = nullptr;
        setter_ = nullptr;
    }

    HookList<const T&> onChanged;

private:
    T stored_;
    const void* owner_ = nullptr;
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
};

}  // namespace sf::fps
