// Downloaded pictures (leaderboard avatars, promotion icons and banners) decoded to pixels through
// the gate every download passes: the header's sides and the file's size are checked before the
// decoder runs. Packaged content pictures are ours and skip the gate; a fuzzed file that claims
// 40 megapixels in 900 bytes would only measure how long the decoder takes to fill them.
#include <cstdint>
#include <vector>

#include "game/ads/CacheFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texture = cache_files::DecodePicture(std::vector<std::uint8_t>(data, data + size));
    if (texture) texture->GetPixel(texture->Width() - 1, texture->Height() - 1);
    return 0;
}
