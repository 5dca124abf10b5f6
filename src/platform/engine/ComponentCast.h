#pragma once
// "Is this component a T?", asked for every component of every object many times a frame. The
// standard cast answers by comparing class names as strings; the answer for one concrete class
// never changes, so it is worked out once per class and then read from a table: the offset from
// the component to its T part, or "not a T".
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace sf {

class Component;

// C is the component base; a parameter so that the table is built where the classes are known.
template <class T, class C = Component>
T* ComponentCast(C* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> known;
    const std::type_info* type = &typeid(*c);
    if (auto it = known.find(type); it != known.end())
        return it->second == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
    T* cast = dynamic_cast<T*>(c);
    known.emplace(type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : kNotA);
    return cast;
}

}  // namespace sf
