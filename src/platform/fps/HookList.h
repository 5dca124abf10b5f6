#pragma once
// A list of callbacks that can be removed again by the token Add() handed out. Callbacks run
// from a copy of the list, so one that removes itself (or adds another) while being called is
// safe; the change takes effect from the next call.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sf::fps {

using HookToken = std::uint64_t;

template <class... Args>
class HookList {
public:
    using Callback = std::function<void(Args...)>;

    HookToken Add(Callback callback) {
        HookToken token = next_++;
        entries_.push_back({token, std::move(callback)});
        return token;
    }
    void Remove(HookToken token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }

    void Call(Args... args) const {
        const auto snapshot = entries_;
        for (const Entry& e : snapshot) e.callback(args...);
    }

private:
    struct Entry {
        HookToken token;
        Callback callback;
    };
    std::vector<Entry> entries_;
    HookToken next_ = 1;
};

}  // namespace sf::fps
