#pragma once
// Files of the download caches: read whole, and written beside the target and renamed, so a
// crash mid-write never leaves half a picture that a later run would load.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace cache_files {

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
// Creates the folders on the way; false (and logged) when the disk refuses.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool WriteText(const std::string& path, const std::string& text);
// The limits of a downloaded icon: bigger files and pictures are refused before decoding.
constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
constexpr std::uint32_t kMaxPictureSide = 2048;

// The picture of a complete PNG within the limits, or empty.
std::shared_ptr<sf::Texture> DecodePng(const std::vector<std::uint8_t>& bytes);
// The same for a PNG or a JPEG (servers hand out either).
std::shared_ptr<sf::Texture> DecodePicture(const std::vector<std::uint8_t>& bytes);

}  // namespace cache_files
