#pragma once
// Readable C++ type names for log lines and error texts ("int", "sf::Transform*").
#include <string>
#include <typeinfo>

namespace sf {

std::string DemangledTypeName(const std::type_info& type);

}  // namespace sf
