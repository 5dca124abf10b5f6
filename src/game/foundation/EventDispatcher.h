#pragma once
// The run-wide owner of the game's event bus. Every script reaches the bus as
// EventDispatcher::GetInstance().GetEventManagerInstance(); both are created on first use
// and survive scene changes. Main thread only.
#include <memory>

#include "game/foundation/EventManager.h"

class EventDispatcher {
public:
    static EventDispatcher& GetInstance();
    EventManager& GetEventManagerInstance();

    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

private:
    EventDispatcher() = default;

    static std::unique_ptr<EventDispatcher> instacne;
    std::unique_ptr<EventManager> eventManagerInstance;
    bool isInitEventManager = false;
};
