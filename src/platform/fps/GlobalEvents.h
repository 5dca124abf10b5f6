#pragma once
// The framework's named global events. Two kinds share one registry:
// - events: fire-and-forget by name, with no payload or one payload value of any type;
//   every registered listener is called, in registration order;
// - query events: asked by name, answered by ONE answerer that returns a value.
// Registering an answerer for a query that already has one replaces it (with a warning):
// after a scene change the newest object answers, and the replaced one's later
// unregistering changes nothing. Sending to nobody does nothing; asking a query nobody
// answers gives an empty result. Main thread only.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sf::fps {

// Who registered: the object and a key naming its handler, so a script can unregister in
// OnDisable without keeping the handler around.
struct GlobalEventListener {
    const void* target = nullptr;
    std::string key;
    bool operator==(const GlobalEventListener&) const = default;
};

class GlobalEvents {
public:
    // The registry the whole game shares.
    static GlobalEvents& Instance();

    // Registering again with the same listener replaces its handler and keeps its place.
    void Register(const std::string& name, GlobalEventListener listener, std::function<void()> handler);
    template <class T>
    void Register(const std::string& name, GlobalEventListener listener, std::function<void(const T&)> handler) {
        RegisterAny(name, std::move(listener), typeid(T),
                    [handler = std::move(handler)](const std::any& payload) { handler(std::any_cast<const T&>(payload)); });
    }
    void Unregister(const std::string& name, const GlobalEventListener& listener);

    // Calls the listeners from a copy of the list: one that unregisters (or registers another)
    // while being called takes effect from the next send. A listener expecting another payload
    // type is skipped with a warning.
    void Send(const std::string& name) { SendAny(name, std::any()); }
    template <class T>
    void Send(const std::string& name, T payload) {
        SendAny(name, std::any(Payload<T>(std::move(payload))));
    }

    template <class R>
    void RegisterQuery(const std::string& name, GlobalEventListener answerer, std::function<R()> answer) {
        RegisterQueryAny(name, std::move(answerer), typeid(R), [answer = std::move(answer)] { return std::any(answer()); });
    }
    // Only the current answerer can unregister itself.
    void UnregisterQuery(const std::string& name, const GlobalEventListener& answerer);

    // Empty when nobody answers the query or its answer is not an R (the latter is warned).
    template <class R>
    std::optional<R> Ask(const std::string& name) const {
        std::any answer = AskAny(name, typeid(R));
        if (!answer.has_value()) return std::nullopt;
        return std::any_cast<R>(std::move(answer));
    }
    bool HasAnswerer(const std::string& name) const { return answerers_.contains(name); }

    void Clear();

private:
    // Text literals travel as std::string, so listeners of text need only one payload type.
    template <class T>
    using Payload = std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, char*>, std::string, T>;

    using Handler = std::function<void(const std::any&)>;
    struct Listener {
        GlobalEventListener id;
        const std::type_info* payloadType;  // typeid(void) for no payload
        std::shared_ptr<const Handler> handler;
    };
    struct Answerer {
        GlobalEventListener id;
        const std::type_info* resultType;
        std::shared_ptr<const std::function<std::any()>> answer;
    };

    void RegisterAny(const std::string& name, GlobalEventListener listener, const std::type_info& payloadType,
                     Handler handler);
    void SendAny(const std::string& name, const std::any& payload);
    void RegisterQueryAny(const std::string& name, GlobalEventListener answerer, const std::type_info& resultType,
                          std::function<std::any()> answer);
    std::any AskAny(const std::string& name, const std::type_info& resultType) const;

    std::unordered_map<std::string, std::vector<Listener>> listeners_;
    std::unordered_map<std::string, Answerer> answerers_;
};

}  // namespace sf::fps
