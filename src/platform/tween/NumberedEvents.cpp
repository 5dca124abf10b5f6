/*
 * Maps each event number to an ordered list of subscribers, where a listener, meaning target plus
 * key, appears at most once per number. Dispatch runs the handlers directly, so they finish before
 * it returns.
 */
#include "platform/tween/NumberedEvents.h"

#include <algorithm>

namespace sf::tween {

NumberedEvents& NumberedEvents::Instance() {
    static NumberedEvents instance;
    return instance;
}

void NumberedEvents::Subscribe(int eventId, NumberedEventListener listener, Handler handler) {
    // Held by shared pointer so that Dispatch copies pointers, not functions, and a handler that
    // unsubscribes itself stays alive until its call ends.
    auto shared = std::make_shared<const Handler>(std::move(handler));
    std::vector<Subscriber>& list = subscribers_[eventId];
    auto existing = std::find_if(list.begin(), list.end(), [&](const Subscriber& s) { return s.listener == listener; });
    if (existing != list.end()) {
        existing->handler = std::move(shared);
    } else {
        list.push_back({std::move(listener), std::move(shared)});
    }
}

void NumberedEvents::Unsubscribe(int eventId, const NumberedEventListener& listener) {
    auto found = subscribers_.find(eventId);
    if (found == subscribers_.end()) return;
    std::erase_if(found->second, [&](const Subscriber& s) { return s.listener == listener; });
    // Empty lists are dropped because HasSubscribers only checks that the number is present.
    if (found->second.empty()) subscribers_.erase(found);
}

void NumberedEvents::Dispatch(int eventId, const std::any& payload) {
    auto found = subscribers_.find(eventId);
    if (found == subscribers_.end()) return;
    // Handlers may change the map, so neither the iterator nor the stored list is touched once the
    // calls begin.
    const std::vector<Subscriber> snapshot = found->second;
    for (const Subscriber& subscriber : snapshot) (*subscriber.handler)(payload);
}

bool NumberedEvents::HasSubscribers(int eventId) const { return subscribers_.contains(eventId); }

}  // namespace sf::tween
