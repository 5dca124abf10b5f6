#pragma once
// What the promotion server answers, read strictly: {"version": integer, "itemlist": [items of
// texts]}. An answer that is not that, or larger than the limits, is refused as a whole, so the
// list already in force stays. Icon pictures given as Base64 text (optionally prefixed
// "data:image/png;base64,") decode only when the whole text is Base64.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sf {
class Texture;
}

struct AdsMessageItem {
    std::string platform, name, promotiontext, url, iconurl, icontext, lang, promotionimageurl;
    // Filled in by the client once loaded, from its cache or the network.
    std::shared_ptr<sf::Texture> iconTexture, promotionTexture;
};

struct AdJsonData {
    std::int64_t version = 0;
    std::vector<AdsMessageItem> itemlist;
};

namespace promotion_answer {

constexpr std::size_t kMaxAnswerBytes = 256 * 1024;
constexpr std::size_t kMaxItems = 100;
constexpr std::size_t kMaxTextChars = 2048;
constexpr const char* kDataUrlPrefix = "data:image/png;base64,";

std::optional<AdJsonData> Read(const std::string& text, std::string* why);
// The bytes of a Base64 text, or empty when any of it is not Base64.
std::optional<std::vector<std::uint8_t>> DecodeBase64(const std::string& text);

}  // namespace promotion_answer
