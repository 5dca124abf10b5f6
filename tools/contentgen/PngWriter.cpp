/*
 * Saves a canvas as RGBA bytes through stb_image_write, whose function bodies this define emits,
 * so only one source file may have it.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "PngWriter.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace contentgen {

void WritePng(const std::filesystem::path& file, const Canvas& canvas) {
    const std::vector<uint8_t> rgba = canvas.ToRgba8();
    if (!stbi_write_png(file.c_str(), canvas.Width(), canvas.Height(), 4, rgba.data(), canvas.Width() * 4))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace contentgen
