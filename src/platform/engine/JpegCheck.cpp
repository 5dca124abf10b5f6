#include "platform/engine/JpegCheck.h"

#include <cstddef>

namespace sf {
namespace {
constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kHuffmanTable = 0xC4;
constexpr int kMaxCodes = 256;
constexpr std::size_t kCountBytes = 16;

bool IsRestart(std::uint8_t m) { return m >= 0xD0 && m <= 0xD7; }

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

// After a scan header: the entropy-coded data runs to the next marker that is not a stuffed
// 0xFF00 or a restart marker.
std::size_t SkipScanData(const std::vector<std::uint8_t>& b, std::size_t at) {
    while (at + 1 < b.size() && !(b[at] == kMarker && b[at + 1] != 0 && !IsRestart(b[at + 1]))) ++at;
    return at;
}
}  // namespace

bool JpegTablesAreSound(const std::vector<std::uint8_t>& b) {
    if (b.size() < 2 || b[0] != kMarker || b[1] != kStartOfImage) return true;  // not a JPEG
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != kMarker) { ++at; continue; }  // the decoder scans padding for the next marker
        const std::uint8_t marker = b[at + 1];
        if (marker == kMarker) { ++at; continue; }  // fill bytes
        if (marker == kEndOfImage) return true;
        const std::size_t length = (static_cast<std::size_t>(b[at + 2]) << 8) | b[at + 3];
        if (length < 2) return true;
        // A table segment is checked even when the file ends inside it: the decoder reads on.
        if (marker == kHuffmanTable && !TablesFit(b, at + 4, length - 2)) return false;
        if (at + 2 + length > b.size()) return true;
        at += 2 + length;
        if (marker == kStartOfScan) at = SkipScanData(b, at);
    }
    return true;
}

}  // namespace sf
