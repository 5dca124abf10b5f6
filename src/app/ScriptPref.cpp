#include "app/ScriptPref.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/engine/store/Prefs.h"

namespace sfapp {
namespace {

// Floats compare within this fraction of their size: a value typed into a script as 0.3 is
// the float the game stored for 0.3.
constexpr float kFloatTolerance = 1e-5f;

template <class T>
bool Parse(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A value of another type reads as the default, so a key holds an int exactly when two
// different defaults both read back the same number (and likewise for floats).
template <class Get, class T>
bool Holds(Get get, const std::string& key, T low, T high, T& value) {
    value = get(key, low);
    return value == get(key, high);
}

std::string Shown(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

std::string PrefMismatch(const std::string& key, const std::string& expected) {
    if (!sf::Prefs::HasKey(key)) return "it is not set";
    int whole = 0;
    if (Holds(&sf::Prefs::GetInt, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), whole)) {
        int wanted = 0;
        return Parse(expected, wanted) && wanted == whole ? "" : "it is " + std::to_string(whole);
    }
    float real = 0;
    if (Holds(&sf::Prefs::GetFloat, key, -1.0f, 1.0f, real)) {
        float wanted = 0;
        const bool same = Parse(expected, wanted) &&
                          std::fabs(wanted - real) <= kFloatTolerance * std::max(1.0f, std::fabs(real));
        return same ? "" : "it is " + Shown(real);
    }
    const std::string text = sf::Prefs::GetString(key);
    return text == expected ? "" : "it is the text \"" + text + "\"";
}

}  // namespace sfapp
