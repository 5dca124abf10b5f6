#pragma once
// `expect pref KEY VALUE`: the settings store's value for a key, read as the game reads it.
// The store keeps a type with each value (int, float or text), so VALUE is read in the stored
// value's type: "600" matches the int 600 and the text "600", "0.5" the float 0.5.
#include <string>

namespace sfapp {

// Empty when the stored value equals `expected`; otherwise what is stored ("it is 300",
// "it is not set", "it is the text \"abc\"").
std::string PrefMismatch(const std::string& key, const std::string& expected);

}  // namespace sfapp
