#pragma once
// A list of handlers called in the order they were added (a button's click, a toggle's value
// change). Handlers can be removed by the id AddListener returned, or by identity: a (target,
// key) pair chosen by the caller, so a window can take an action off and put it back exactly once.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sf {

using ListenerId = std::uint64_t;

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId AddListener(Handler handler) { return Add(nullptr, {}, std::move(handler)); }
    // A handler known by who registered it and a name the caller picks ("OnClose").
    ListenerId AddListener(const void* target, std::string key, Handler handler) {
        return Add(target, std::move(key), std::move(handler));
    }
    void RemoveListener(ListenerId id) {
        Erase([id](const Entry& e) { return e.id == id; });
    }
    // Removes every handler registered under this identity.
    void RemoveListener(const void* target, const std::string& key) {
        Erase([&](const Entry& e) { return e.target == target && e.key == key && (target || !key.empty()); });
    }
    void RemoveAllListeners() { entries_.clear(); }
    size_t ListenerCount() const { return entries_.size(); }
    bool HasListener(const void* target, const std::string& key) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.target == target && e.key == key; });
    }

    // Calls every handler present when the call starts, in order. A handler removed by an
    // earlier one in the same call is skipped; handlers added meanwhile wait for the next call.
    void Invoke(Args... args) {
        std::vector<ListenerId> ids;
        ids.reserve(entries_.size());
        for (const auto& e : entries_) ids.push_back(e.id);
        for (ListenerId id : ids) {
            auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == entries_.end() || !it->handler) continue;
            Handler h = it->handler;  // the entry may go away while it runs
            h(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        const void* target;
        std::string key;
        Handler handler;
    };
    ListenerId Add(const void* target, std::string key, Handler handler) {
        ListenerId id = ++nextId_;
        entries_.push_back({id, target, std::move(key), std::move(handler)});
        return id;
    }
    template <class Pred>
    void Erase(Pred pred) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), pred), entries_.end());
    }

    std::vector<Entry> entries_;
    ListenerId nextId_ = 0;
};

}  // namespace sf
