#pragma once
// Readable names for the payload types of bus events. They appear in the bus's mismatch
// errors, so a developer sees "Callback<int>" rather than a compiler's mangled symbol.
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/TypeName.h"

template <class T>
std::string EventTypeName() {
    // The demangled name of std::string spells out its allocator; nobody wants to read that.
    if constexpr (std::is_same_v<T, std::string>) {
        return "std::string";
    } else {
        return sf::DemangledTypeName(typeid(T));
    }
}

// "Callback" for no payload, otherwise "Callback<int, std::string>".
template <class... Args>
std::string EventSignatureName() {
    if constexpr (sizeof...(Args) == 0) {
        return "Callback";
    } else {
        std::string names;
        ((names += (names.empty() ? "" : ", ") + EventTypeName<Args>()), ...);
        return "Callback<" + names + ">";
    }
}
