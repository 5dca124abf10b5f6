#pragma once
// The package's axes read by name: the sum of what every live control gives for that axis
// (the walk stick "Horizontal" / "Vertical", the look pad "Mouse X" / "Mouse Y", a button its
// own axis). An axis no live control feeds reads 0.
#include <string>

namespace sf::touch {

inline constexpr const char* kAxisHorizontal = "Horizontal";
inline constexpr const char* kAxisVertical = "Vertical";
inline constexpr const char* kAxisMouseX = "Mouse X";
inline constexpr const char* kAxisMouseY = "Mouse Y";

class TouchAxes {
public:
    static float Get(const std::string& axisName);
    static bool Exists(const std::string& axisName);
};

}  // namespace sf::touch
