#pragma once
// The main-thread queue: work from any thread (ad bridge callbacks, floating tips) is queued
// here and run on the main thread by the persistent "MirelEventManager" object, once per frame:
//   1. every pending named event is fired, in order;
//   2. every pending action runs, in order;
//   3. every delayed action has the frame's game-time step taken off its delay; those at 0 or
//      less run, in list order, and are then removed.
// Work queued while a step runs waits for the next frame. The three queues and the listener map
// are each guarded by a lock.
//
// The object is created on first use on the engine's main thread; queuing from another thread
// never creates anything (that work waits for the main thread's next use of the queue).
#include <cstdint>
#include <functional>
#include <string>

#include "game/ads/CustomEventArgs.h"
#include "platform/engine/Component.h"

struct InvokeAbleEvent {
    std::string EventName;
    CustomEventArgs eventArgs;
};

struct DelayAction {
    float delay = 0.0f;
    std::function<void()> action;
};

class MirelEventManager : public sf::Component {
public:
    static constexpr const char* kObjectName = "MirelEventManager";
    static constexpr const char* kActionQueuesLog = "EventManager.actionQueues Update";

    using Listener = std::function<void(const CustomEventArgs&)>;
    using ListenerId = std::uint64_t;

    // Main thread: the queue's object, created (and kept across scene loads) on first use.
    static MirelEventManager* GetInstance();

    // Any thread. Runs `action` on the main thread in the next frame.
    static void QueueRunMainThread(std::function<void()> action);
    // Any thread. Runs `action` on the main thread once `delay` seconds of game time have passed.
    static void QueueRunMainThread(std::function<void()> action, float delay);

    static ListenerId RegisterEvent(const std::string& name, Listener listener);
    static void RemoveEvent(const std::string& name, ListenerId listener);
    // Calls the listeners of `name` now (none: nothing happens).
    static void FireEvent(const std::string& name, const CustomEventArgs& args);
    // Calls them in the next frame; ignored when nobody listens to `name`.
    static void FireAsyncEvent(const std::string& name, const CustomEventArgs& args);

    // One frame of the queue with this game-time step (what Update runs).
    static void Step(float gameDeltaTime);

protected:
    void Update() override;
    void OnDestroy() override;
};
