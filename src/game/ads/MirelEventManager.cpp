/*
 * Appends work to process-wide queues under short locks and drains them once per frame through
 * Step, which moves the contents out first and runs them with no lock held. That is what lets a
 * callback queue more work, register or remove listeners without deadlocking. The queues live
 * outside the component, so work queued before the object exists waits for its first Update.
 */
#include "game/ads/MirelEventManager.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {

constexpr const char* kActionFailed = "MirelEventManager action failed: ";

struct ListenerEntry {
    MirelEventManager::ListenerId id;
    MirelEventManager::Listener listener;
};

struct QueueState {
    std::mutex listenersMutex;
    std::map<std::string, std::vector<ListenerEntry>> listeners;
    MirelEventManager::ListenerId nextListener = 0;

    std::mutex eventsMutex;
    std::deque<InvokeAbleEvent> events;

    std::mutex actionsMutex;
    std::deque<std::function<void()>> actions;

    std::mutex delayedMutex;
    std::vector<DelayAction> delayed;

    sf::Ref<MirelEventManager> instance;  // main thread only
};

// Never destroyed: a bridge thread may still queue while the process exits.
QueueState& State() {
    static QueueState* state = new QueueState;
    return *state;
}

// An empty function is skipped, and a std::exception is logged so that the remaining actions of
// the frame still run.
void RunGuarded(const std::function<void()>& action) {
    try {
        if (action) action();
    } catch (const std::exception& e) {
        sf::log::Error(std::string(kActionFailed) + e.what());
    }
}

// Swaps the queue with an empty one, so the lock covers only the swap. Dropping the result, as
// OnDestroy does, simply discards the pending work.
template <class T>
T TakeAll(std::mutex& mutex, T& queue) {
    std::lock_guard lock(mutex);
    T taken;
    taken.swap(queue);
    return taken;
}

}  // namespace

MirelEventManager* MirelEventManager::GetInstance() {
    QueueState& s = State();
    if (MirelEventManager* existing = s.instance.Get()) return existing;
    sf::GameObject* object = sf::CreateObject(kObjectName);
    sf::Engine::Get().DontDestroyOnLoad(object);
    s.instance = object->AddComponent<MirelEventManager>();
    return s.instance.Get();
}

void MirelEventManager::QueueRunMainThread(std::function<void()> action) {
    // Creation comes before the lock, so nothing the engine runs while adding the component
    // happens with actionsMutex held.
    if (sf::Engine::IsMainThread()) GetInstance();
    std::lock_guard lock(State().actionsMutex);
    State().actions.push_back(std::move(action));
}

void MirelEventManager::QueueRunMainThread(std::function<void()> action, float delay) {
    if (sf::Engine::IsMainThread()) GetInstance();
    std::lock_guard lock(State().delayedMutex);
    State().delayed.push_back({delay, std::move(action)});
}

MirelEventManager::ListenerId MirelEventManager::RegisterEvent(const std::string& name, Listener listener) {
    GetInstance();
    std::lock_guard lock(State().listenersMutex);
    // Ids start at 1, are shared by all names and are not reset when OnDestroy clears the map, so
    // an old id cannot remove a later listener.
    const ListenerId id = ++State().nextListener;
    State().listeners[name].push_back({id, std::move(listener)});
    return id;
}

void MirelEventManager::RemoveEvent(const std::string& name, ListenerId listener) {
    std::lock_guard lock(State().listenersMutex);
    auto it = State().listeners.find(name);
    if (it == State().listeners.end()) return;
    std::erase_if(it->second, [listener](const ListenerEntry& e) { return e.id == listener; });
}

void MirelEventManager::FireEvent(const std::string& name, const CustomEventArgs& args) {
    std::vector<ListenerEntry> listeners;
    {
        std::lock_guard lock(State().listenersMutex);
        auto it = State().listeners.find(name);
        if (it == State().listeners.end()) return;
        listeners = it->second;  // listeners may register or remove while being called
    }
    // The loop runs over the copy: a listener removed during this round is still called, and one
    // added during it is not.
    for (const ListenerEntry& e : listeners)
        if (e.listener) e.listener(args);
}

void MirelEventManager::FireAsyncEvent(const std::string& name, const CustomEventArgs& args) {
    {
        std::lock_guard lock(State().listenersMutex);
        auto it = State().listeners.find(name);
        // RemoveEvent can leave an empty list under a name, hence the second test. Step looks the
        // name up again, so the listeners called are those registered by then.
        if (it == State().listeners.end() || it->second.empty()) return;
    }
    if (sf::Engine::IsMainThread()) GetInstance();
    std::lock_guard lock(State().eventsMutex);
    State().events.push_back({name, args});
}

void MirelEventManager::Step(float gameDeltaTime) {
    QueueState& s = State();
    // The queues are taken one after another: an action queued by a listener here still runs in
    // this Step, while one queued by an action waits for the next.
    for (const InvokeAbleEvent& e : TakeAll(s.eventsMutex, s.events)) FireEvent(e.EventName, e.eventArgs);

    auto actions = TakeAll(s.actionsMutex, s.actions);
    if (!actions.empty()) sf::log::Info(kActionQueuesLog);
    for (const auto& action : actions) RunGuarded(action);

    std::vector<DelayAction> due;
    {
        std::lock_guard lock(s.delayedMutex);
        for (DelayAction& d : s.delayed) d.delay -= gameDeltaTime;
        // Moves the due actions to the front, keeping the order within both groups. With a delay
        // of 0.5 and steps of 0.2 the remainder goes 0.3, 0.1, -0.1, so the action runs in the
        // third Step.
        auto firstWaiting = std::stable_partition(s.delayed.begin(), s.delayed.end(),
                                                  [](const DelayAction& d) { return d.delay <= 0.0f; });
        due.assign(std::make_move_iterator(s.delayed.begin()), std::make_move_iterator(firstWaiting));
        s.delayed.erase(s.delayed.begin(), firstWaiting);
    }
    for (const DelayAction& d : due) RunGuarded(d.action);
}

void MirelEventManager::Update() { Step(sf::Time::deltaTime()); }

void MirelEventManager::OnDestroy() {
    // Only an engine reset takes the persistent queue away: what was pending belonged to the
    // world that is gone.
    QueueState& s = State();
    // Only the registered object may clear the shared state.
    if (s.instance.Get() != this) return;
    TakeAll(s.eventsMutex, s.events);
    TakeAll(s.actionsMutex, s.actions);
    TakeAll(s.delayedMutex, s.delayed);
    std::lock_guard lock(s.listenersMutex);
    s.listeners.clear();
}
