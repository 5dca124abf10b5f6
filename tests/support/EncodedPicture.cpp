/*
 * Fills an RGB buffer with a repeatable byte pattern and has stb_image_write encode it straight
 * into a vector, with no file on disk. The encoder's implementation is compiled into this source
 * with static linkage, so it cannot clash with another copy in the program.
 */
#include "support/EncodedPicture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace sftest {
namespace {
// The encoder may hand over its output in several chunks, so each is added at the end.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}
}  // namespace

std::vector<std::uint8_t> EncodedPicture(int width, int height, PictureFormat format, int seed) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    // The same seed gives the same bytes: byte 40 with seed 1 is 280 + 31 = 311, kept as 55.
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>((i * 7 + seed * 31) & 0xff);
    std::vector<std::uint8_t> out;
    // The last argument differs by format: JPEG takes a quality, PNG the bytes in one row.
    if (format == PictureFormat::Jpeg) stbi_write_jpg_to_func(Append, &out, width, height, 3, rgb.data(), 90);
    else stbi_write_png_to_func(Append, &out, width, height, 3, rgb.data(), width * 3);
    return out;
}

}  // namespace sftest
