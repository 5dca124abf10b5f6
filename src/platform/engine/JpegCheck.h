#pragma once
// A look at a JPEG's Huffman tables before the picture decoder sees them. The decoder we build
// on writes past its table when a table declares more than 256 codes, so a crafted download
// (an avatar, a promotion icon) could overwrite memory; such a file is refused here instead.
#include <cstdint>
#include <vector>

namespace sf {

// True for a PNG, and for a JPEG laid out plainly whose every Huffman table declares at most 256
// codes and whose every scan uses only tables defined before it.
bool JpegTablesAreSound(const std::vector<std::uint8_t>& bytes);

}  // namespace sf
