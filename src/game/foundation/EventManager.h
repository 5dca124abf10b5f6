#pragma once
// The game's string-keyed publish/subscribe bus. Each event name has one payload signature
// (zero to three values), fixed by its first subscriber; using a name with another
// signature raises EventBusError. Main thread only.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "game/foundation/EventBusError.h"
#include "game/foundation/EventCallback.h"
#include "game/foundation/EventTypeName.h"

class EventManager {
public:
    using CallbackList = std::vector<std::shared_ptr<const EventCallbackBase>>;
    using CallbackMap = std::unordered_map<std::string, CallbackList>;

    // Subscribes at the end of the list; the same callback added twice is called twice.
    template <typename... Args>
    void AddEventListener(const std::string& eventCode, EventCallback<Args...> listener) {
        CheckAnd_AddNewListener(eventCode, listener);
        eventDict[eventCode].push_back(std::make_shared<const EventCallback<Args...>>(std::move(listener)));
    }

    // Removes the last subscription made with the same target and operation. The name stays
    // known, with an empty list, after its last callback is gone.
    template <typename... Args>
    void RemoveEventListener(const std::string& eventCode, EventCallback<Args...> listener) {
        if (!CheckIsCanRemoveListener(eventCode, listener)) return;
        RemoveLastOccurrence(eventDict.at(eventCode), listener);
    }

    // Calls every subscriber in subscription order before returning. It works on a copy of
    // the list, so callbacks may subscribe or unsubscribe; that applies from the next trigger.
    // Text literals are delivered as std::string.
    template <typename... Args>
    void TriggerEvent(const std::string& eventCode, Args... params) {
        using Expected = EventCallback<Payload<Args>...>;
        auto found = eventDict.find(eventCode);
        if (found == eventDict.end() || found->second.empty()) return;
        const CallbackList snapshot = found->second;
        for (const auto& callback : snapshot) {
            if (callback->Signature() != typeid(Expected)) {
                throw EventBusError(TriggerMismatchMessage<Payload<Args>...>(eventCode, *callback));
            }
            static_cast<const Expected&>(*callback).Invoke(Payload<Args>(params)...);
        }
    }

    bool IsContainsEvent(const std::string& eventCode) const { return eventDict.contains(eventCode); }
    void Clear() { eventDict.clear(); }

    CallbackMap& EventDict() { return eventDict; }
    const CallbackMap& EventDict() const { return eventDict; }

    // Makes the name known and checks that the listener fits its existing subscribers.
    void CheckAnd_AddNewListener(const std::string& eventCode, const EventCallbackBase& listener);
    // False when the name is unknown (nothing to remove); throws when the signature differs.
    bool CheckIsCanRemoveListener(const std::string& eventCode, const EventCallbackBase& listener) const;

private:
    template <class T>
    using Payload = std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, char*>, std::string, T>;

    static void RemoveLastOccurrence(CallbackList& list, const EventCallbackBase& listener);

    template <typename... Args>
    static std::string TriggerMismatchMessage(const std::string& eventCode, const EventCallbackBase& callback) {
        return TriggerMismatchMessage(eventCode, callback.SignatureName(), {EventTypeName<Args>()...});
    }
    static std::string TriggerMismatchMessage(const std::string& eventCode, const std::string& needed,
                                              const std::vector<std::string>& givenTypes);

    CallbackMap eventDict;
};
