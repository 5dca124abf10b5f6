// Pictures from content files and downloads (head sprites, flags, promotion icons) decoded to pixels.
#include <cstdint>
#include <vector>

#include "platform/engine/Asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texture = sf::Texture::Decode(std::vector<std::uint8_t>(data, data + size));
    if (texture) texture->GetPixel(texture->Width() - 1, texture->Height() - 1);
    return 0;
}
