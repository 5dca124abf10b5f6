/*
 * Both objects are built lazily behind unsynchronised checks, and callers get references while the
 * unique pointers here keep ownership of the objects.
 */
#include "game/foundation/EventDispatcher.h"

std::unique_ptr<EventDispatcher> EventDispatcher::instacne;

EventDispatcher& EventDispatcher::GetInstance() {
    if (!instacne) instacne.reset(new EventDispatcher());
    return *instacne;
}

EventManager& EventDispatcher::GetEventManagerInstance() {
    if (!isInitEventManager) {
        eventManagerInstance = std::make_unique<EventManager>();
        isInitEventManager = true;
    }
    return *eventManagerInstance;
}
