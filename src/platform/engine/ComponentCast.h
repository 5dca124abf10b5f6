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
    // A small table indexed by the class's address in front of the full map: scans of whole
    // scenes ask this for thousands of components a frame, mostly of a few dozen classes.
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNotA;
    };
    constexpr std::size_t kSlots = 64;
    static thread_local Entry recent[kSlots];
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> known;
    const std::type_info* type = &typeid(*c);
    Entry& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
    const auto result = [c](std::ptrdiff_t offset) {
        return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    };
    if (slot.type == type) return result(slot.offset);
    auto it = known.find(type);
    if (it == known.end()) {
        T* cast = dynamic_cast<T*>(c);
        it = known.emplace(type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : kNotA).first;
    }
    slot = {type, it->second};
    return result(it->second);
}

}  // namespace sf
