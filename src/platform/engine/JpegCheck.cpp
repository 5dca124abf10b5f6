#include "platform/engine/JpegCheck.h"

#include <cstddef>
#include <cstring>

namespace sf {
namespace {
constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kHuffmanTable = 0xC4;
constexpr int kMaxCodes = 256;
constexpr std::size_t kCountBytes = 16;
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// One DHT segment's payload from `start`: tables of a class/id byte, 16 counts and that many
// symbols. Bytes past the end of the file read as 0, as the decoder reads them.
bool TablesFit(const std::vector<std::uint8_t>& b, std::size_t start, std::size_t length) {
    const auto byteAt = [&](std::size_t i) -> int { return start + i < b.size() ? b[start + i] : 0; };
    std::size_t at = 0;
    while (at < length) {
        int codes = 0;
        for (std::size_t i = 0; i < kCountBytes; ++i) codes += byteAt(at + 1 + i);
        if (codes > kMaxCodes) return false;
        at += 1 + kCountBytes + static_cast<std::size_t>(codes);
    }
    return true;
}
}  // namespace

// The decoder is lenient about where it finds a JPEG's markers (fill bytes before the start,
// padding between segments, files that end inside one), so rather than follow its walk every
// table marker anywhere in the bytes is checked. Scan data cannot hold one (a 0xFF there is
// always followed by 0x00), so a sound picture is never refused.
bool JpegTablesAreSound(const std::vector<std::uint8_t>& b) {
    if (b.size() >= sizeof kPngSignature && std::memcmp(b.data(), kPngSignature, sizeof kPngSignature) == 0) return true;
    for (std::size_t at = 0; at + 1 < b.size(); ++at) {
        if (b[at] != kMarker || b[at + 1] != kHuffmanTable) continue;
        const std::size_t length = at + 3 < b.size() ? (static_cast<std::size_t>(b[at + 2]) << 8) | b[at + 3] : 0;
        if (length > 2 && !TablesFit(b, at + 4, length - 2)) return false;
    }
    return true;
}

}  // namespace sf
