#pragma once
// The avatar picture of a leaderboard row: its address comes from another player's profile, so
// both the address and the bytes behind it are outside input. Only web addresses are fetched
// (a "file:///" or other address would read this device's own files), and only a PNG or JPEG
// within the download cache's limits becomes a picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace row_avatar {

constexpr std::size_t kMaxAddressLength = 2048;

// An http:// or https:// address of printable characters only (no spaces or line breaks that
// could end the request line and add headers of the address's choosing).
bool IsFetchable(const std::string& url);
// The picture of a PNG or JPEG within the size limits, or empty.
std::shared_ptr<sf::Texture> Decode(const std::vector<std::uint8_t>& bytes);

}  // namespace row_avatar
