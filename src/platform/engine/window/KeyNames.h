#pragma once
// Key names as Input takes them: the lower-case names of the keyboard layer ("left shift").
// The keys the game asks for by name are listed here once.
namespace sf::keys {

inline constexpr const char* kW = "w";
inline constexpr const char* kA = "a";
inline constexpr const char* kS = "s";
inline constexpr const char* kD = "d";
inline constexpr const char* kQ = "q";
inline constexpr const char* kE = "e";
inline constexpr const char* kR = "r";
inline constexpr const char* kG = "g";
inline constexpr const char* kC = "c";
inline constexpr const char* kSpace = "space";
inline constexpr const char* kLeftShift = "left shift";
inline constexpr const char* kLeftAlt = "left alt";
inline constexpr const char* kRightAlt = "right alt";
inline constexpr const char* kEscape = "escape";
inline constexpr const char* kReturn = "return";
inline constexpr const char* kBackspace = "backspace";
inline constexpr const char* kF11 = "f11";

}  // namespace sf::keys
