#pragma once
// Lenient conversion of loosely typed values (settings read back, backend data). A value is
// converted through its text form; an absent (empty) value gives the fallback `ret`, while text
// that does not parse gives 0, 0.0 or false. Known value types: the integer types, float,
// double, bool, std::string and C strings; a value of another type has no text form and
// converts like unparsable text.
#include <any>
#include <cstdint>
#include <optional>
#include <string>

class ConvertUtil {
public:
    static std::int32_t ToInt32(const std::any& val, std::int32_t ret);
    static float ToFloat(const std::any& val, float ret);
    static bool ToBool(const std::any& val, bool ret);
    static std::string ToString(const std::any& val, const std::string& ret);

    // The text form of a value ("True" / "False" for booleans); empty for an unknown type.
    static std::optional<std::string> TextOf(const std::any& val);
};
