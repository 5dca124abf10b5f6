#pragma once
// The tween library's numbered event dispatch: buttons and panels send a number (the game
// defines its numbers), optionally with an object payload, to whoever subscribed to it.
// Main thread only.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sf::tween {

// Who subscribed: the object and a key naming its handler, so a script can unsubscribe in
// OnDisable without keeping the handler around.
struct NumberedEventListener {
    const void* target = nullptr;
    std::string key;
    bool operator==(const NumberedEventListener&) const = default;
};

class NumberedEvents {
public:
    // The payload is empty when the number was dispatched without one.
    using Handler = std::function<void(const std::any& payload)>;

    // The dispatcher the whole game shares.
    static NumberedEvents& Instance();

    // Subscribing again with the same listener replaces its handler and keeps its place.
    void Subscribe(int eventId, NumberedEventListener listener, Handler handler);
    void Unsubscribe(int eventId, const NumberedEventListener& listener);

    // Calls the subscribers of the number in subscription order. It works on a copy of the
    // list, so subscribing or unsubscribing during a dispatch applies from the next one.
    void Dispatch(int eventId, const std::any& payload = {});

    bool HasSubscribers(int eventId) const;
    void Clear() { subscribers_.clear(); }

private:
    struct Subscriber {
        NumberedEventListener listener;
        std::shared_ptr<const Handler> handler;
    };
    std::unordered_map<int, std::vector<Subscriber>> subscribers_;
};

}  // namespace sf::tween
