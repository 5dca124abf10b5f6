#include "game/online/RowAvatarPicture.h"

#include <algorithm>

#include "game/ads/CacheFiles.h"
#include "platform/engine/web/WebRequests.h"

namespace row_avatar {
namespace {
bool IsPng(const std::vector<std::uint8_t>& bytes) { return bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P'; }
bool IsJpeg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// The JPEG's header must declare a picture within the same sides as a downloaded icon.
std::shared_ptr<sf::Texture> DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
    int width = 0, height = 0;
    if (bytes.size() > cache_files::kMaxPictureBytes || !sf::Texture::ReadSize(bytes, width, height)) return nullptr;
    const auto side = static_cast<int>(cache_files::kMaxPictureSide);
    if (width < 1 || height < 1 || width > side || height > side) return nullptr;
    return sf::Texture::Decode(bytes);
}
}  // namespace

bool IsFetchable(const std::string& url) {
    if (url.size() > kMaxAddressLength || !sf::web::IsWebAddress(url)) return false;
    return std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

// A PNG goes through the promotion icons' own check; the picture decoder refuses a JPEG whose
// tables would overrun it.
std::shared_ptr<sf::Texture> Decode(const std::vector<std::uint8_t>& bytes) {
    if (IsPng(bytes)) return cache_files::DecodePng(bytes);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes);
    return nullptr;
}

}  // namespace row_avatar
