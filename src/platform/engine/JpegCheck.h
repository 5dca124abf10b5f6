#pragma once
// A look at a JPEG's Huffman tables before the picture decoder sees them. The decoder we build
// on writes past its table when a table declares more than 256 codes, so a crafted download
// (an avatar, a promotion icon) could overwrite memory; such a file is refused here instead.
#include <cstdint>
#include <vector>

namespace sf {

// True for bytes that are not a JPEG, and for a JPEG whose every Huffman table declares at
// most 256 codes and fits in its segment.
bool JpegTablesAreSound(const std::vector<std::uint8_t>& bytes);

}  // namespace sf
