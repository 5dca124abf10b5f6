/*
 * Checks a picture's size, turns its rows over in a second buffer and encodes that with
 * stb_image_write, whose functions are compiled in here as static.
 */
#include "platform/engine/render/Screenshot.h"

#include <cstring>

#include "platform/engine/Log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace sf {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    const size_t row = static_cast<size_t>(width) * 4;
    // A negative width makes row huge, but the sign tests come first and return before row is
    // used.
    if (width <= 0 || height <= 0 || rgba.size() < row * static_cast<size_t>(height)) {
        log::Error("Screenshot: no picture to write to " + path);
        return false;
    }
    std::vector<std::uint8_t> flipped(row * static_cast<size_t>(height));
    // With a height of 3, output row 0 copies input row 2 and row 1 stays in place.
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + static_cast<size_t>(y) * row, rgba.data() + static_cast<size_t>(height - 1 - y) * row, row);
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        log::Error("Screenshot: cannot write " + path);
        return false;
    }
    log::Info("Screenshot written to " + path);
    return true;
}

}  // namespace sf
