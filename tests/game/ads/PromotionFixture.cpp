/*
 * Encodes plain one-colour pictures in memory and lists the files below a folder, so that tests
 * can supply icons and check what was stored.
 */
#include "PromotionFixture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace sftest {
namespace {
// The encoder may hand over a picture in several pieces, so each is appended to the vector passed
// as context.
void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}
}  // namespace

std::vector<std::uint8_t> PngBytes(int width, int height) {
    // Every byte is 200, alpha included, so decoded pixels can be compared with a constant.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(Append, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

std::vector<std::uint8_t> JpegBytes(int width, int height) {
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3, 120);
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(Append, &out, width, height, 3, rgb.data(), 90);
    return out;
}

std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // A missing folder sets ec, which ends the loop at once and gives an empty list.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) out.push_back(std::filesystem::relative(it->path(), folder).string());
    return out;
}

}  // namespace sftest
