/*
 * Converts a loosely typed value in two steps: TextOf renders it as text by its exact stored type,
 * then Parse or a comparison reads that text as the wanted type. ToString stops after the first
 * step. What a number or boolean converts to therefore follows from its text form, and an empty
 * value returns the caller's fallback before either step.
 */
#include "game/foundation/ConvertUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr const char* kTrue = "True";
constexpr const char* kFalse = "False";

std::string Trimmed(const std::string& s) {
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(s.begin(), s.end(), isSpace);
    auto last = std::find_if_not(s.rbegin(), s.rend(), isSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

// Shortest text that reads back as the same number.
template <class F>
std::string FloatText(F value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

template <class T>
bool Holds(const std::any& val) {
    return val.type() == typeid(T);
}

// Parses the whole (trimmed) text as T.
template <class T>
std::optional<T> Parse(const std::string& text) {
    const std::string t = Trimmed(text);
    const char* begin = t.data();
    // from_chars rejects a leading plus, so it is skipped by hand: "+5" reads as 5.
    if (!t.empty() && t.front() == '+') ++begin;
    T value{};
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
    // Parsing must consume all the text and fit the type: for a 32-bit integer "12" gives 12,
    // while "12abc", "2.5" and "3000000000" give nothing.
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> ConvertUtil::TextOf(const std::any& val) {
    if (Holds<std::string>(val)) return std::any_cast<std::string>(val);
    if (Holds<const char*>(val)) return std::string(std::any_cast<const char*>(val));
    if (Holds<bool>(val)) return std::string(std::any_cast<bool>(val) ? kTrue : kFalse);
    if (Holds<int>(val)) return std::to_string(std::any_cast<int>(val));
    if (Holds<long>(val)) return std::to_string(std::any_cast<long>(val));
    if (Holds<long long>(val)) return std::to_string(std::any_cast<long long>(val));
    if (Holds<unsigned>(val)) return std::to_string(std::any_cast<unsigned>(val));
    if (Holds<unsigned long>(val)) return std::to_string(std::any_cast<unsigned long>(val));
    if (Holds<unsigned long long>(val)) return std::to_string(std::any_cast<unsigned long long>(val));
    if (Holds<float>(val)) return FloatText(std::any_cast<float>(val));
    if (Holds<double>(val)) return FloatText(std::any_cast<double>(val));
    return std::nullopt;
}

std::int32_t ConvertUtil::ToInt32(const std::any& val, std::int32_t ret) {
    if (!val.has_value()) return ret;
    const auto text = TextOf(val);
    // The fallback covers only an absent value: the text "abc" with ret 7 gives 0, and a double
    // 2.5 becomes "2.5" and also gives 0.
    return text ? Parse<std::int32_t>(*text).value_or(0) : 0;
}

float ConvertUtil::ToFloat(const std::any& val, float ret) {
    if (!val.has_value()) return ret;
    const auto text = TextOf(val);
    return text ? Parse<float>(*text).value_or(0.0f) : 0.0f;
}

bool ConvertUtil::ToBool(const std::any& val, bool ret) {
    if (!val.has_value()) return ret;
    const auto text = TextOf(val);
    if (!text) return false;
    std::string t = Trimmed(*text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    // Case is ignored, so the "True" from TextOf matches, but an integer 1 becomes "1" and gives
    // false.
    return t == "true";
}

std::string ConvertUtil::ToString(const std::any& val, const std::string& ret) {
    if (!val.has_value()) return ret;
    // Unlike in the other conversions, a type without a text form also returns the fallback here.
    return TextOf(val).value_or(ret);
}
