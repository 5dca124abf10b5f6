#pragma once
// A subscriber of a bus event. Scripts subscribe when enabled and unsubscribe when disabled
// by building the callback again, so a callback is identified by what it calls (its target
// object and operation), not by the object that wraps it.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "game/foundation/EventTypeName.h"

// What a callback calls on its target: a member function pointer, or a name given for a
// lambda. Two operations are equal only if they are of the same kind and value.
class EventOperation {
public:
    template <class M>
    static EventOperation Of(M operation) {
        return EventOperation(typeid(M), std::make_shared<const M>(std::move(operation)),
                              [](const void* a, const void* b) {
                                  return *static_cast<const M*>(a) == *static_cast<const M*>(b);
                              });
    }

    bool operator==(const EventOperation& other) const {
        return type_ == other.type_ && equal_(value_.get(), other.value_.get());
    }

private:
    using Equal = bool (*)(const void*, const void*);
    EventOperation(std::type_index type, std::shared_ptr<const void> value, Equal equal)
        : type_(type), value_(std::move(value)), equal_(equal) {}

    std::type_index type_;
    std::shared_ptr<const void> value_;
    Equal equal_;
};

// The signature-free part of a callback, so one list can hold callbacks of any signature
// and the bus can compare signatures before it calls anything.
class EventCallbackBase {
public:
    virtual ~EventCallbackBase() = default;

    const std::type_info& Signature() const { return signature_; }
    const std::string& SignatureName() const { return signatureName_; }
    bool IsSameListener(const EventCallbackBase& other) const {
        return signature_ == other.signature_ && target_ == other.target_ && operation_ == other.operation_;
    }

protected:
    EventCallbackBase(const std::type_info& signature, std::string signatureName, const void* target,
                      EventOperation operation)
        : signature_(signature),
          signatureName_(std::move(signatureName)),
          target_(target),
          operation_(std::move(operation)) {}

private:
    const std::type_info& signature_;
    std::string signatureName_;
    const void* target_;
    EventOperation operation_;
};

template <typename... Args>
class EventCallback : public EventCallbackBase {
    static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                  "payload types are plain value types; a member taking const T& binds as well");
    static_assert((!std::is_same_v<Args, const char*> && ...), "text payloads are std::string");
    static_assert(sizeof...(Args) <= 3, "a bus event carries at most three payload values");

public:
    template <class T>
    EventCallback(T* target, void (T::*operation)(Args...))
        : EventCallbackBase(typeid(EventCallback), EventSignatureName<Args...>(), target,
                            EventOperation::Of(operation)),
          fn_([target, operation](Args... params) { (target->*operation)(std::move(params)...); }) {}

    // Members that take their payload by const reference (the usual style for strings).
    template <class T, class... Params>
        requires(sizeof...(Params) == sizeof...(Args) && !(std::is_same_v<Params, Args> && ...) &&
                 (std::is_same_v<std::remove_cvref_t<Params>, Args> && ...))
    EventCallback(T* target, void (T::*operation)(Params...))
        : EventCallbackBase(typeid(EventCallback), EventSignatureName<Args...>(), target,
                            EventOperation::Of(operation)),
          fn_([target, operation](Args... params) { (target->*operation)(params...); }) {}

    // For lambdas: the caller names the operation, so it can remove the subscription later
    // with the same target and name.
    EventCallback(const void* target, std::string operation, std::function<void(Args...)> fn)
        : EventCallbackBase(typeid(EventCallback), EventSignatureName<Args...>(), target,
                            EventOperation::Of(std::move(operation))),
          fn_(std::move(fn)) {}

    void Invoke(Args... params) const { fn_(std::move(params)...); }

private:
    std::function<void(Args...)> fn_;
};
