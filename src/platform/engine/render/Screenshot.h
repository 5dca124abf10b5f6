#pragma once
// Writes a picture read back from the screen to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace sf {

class Screenshot {
public:
    // `rgba` holds rows from the bottom, as the graphics card reads them; the file gets them
    // from the top. False (logged) when the file cannot be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace sf
