/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name on failure.
 */
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace sf {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler's buffer comes from malloc, so it must go back through free, not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace sf
