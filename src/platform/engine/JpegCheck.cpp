#include "platform/engine/JpegCheck.h"

#include <cstddef>
#include <cstring>

namespace sf {
namespace {
constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kHuffmanTable = 0xC4;
constexpr std::uint8_t kBaselineFrame = 0xC0, kExtendedFrame = 0xC1, kProgressiveFrame = 0xC2;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr int kTableIds = 4;
constexpr int kMaxCodes = 256;
constexpr std::size_t kCountBytes = 16;
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Frame markers can stand anywhere in the bytes (inside a segment the decoder skips, too), so
// a scan is read as progressive only when no other kind of frame the decoder takes is present.
bool OnlyProgressiveFrames(const std::vector<std::uint8_t>& b) {
    bool progressive = false;
    for (std::size_t at = 0; at + 1 < b.size(); ++at) {
        if (b[at] != kMarker) continue;
        if (b[at + 1] == kBaselineFrame || b[at + 1] == kExtendedFrame) return false;
        progressive = progressive || b[at + 1] == kProgressiveFrame;
    }
    return progressive;
}

// Bytes past the end of the file read as 0, as the decoder reads them.
int ByteAt(const std::vector<std::uint8_t>& b, std::size_t i) { return i < b.size() ? b[i] : 0; }

// The Huffman tables defined so far, by class (0 DC, 1 AC) and id.
struct DefinedTables {
    bool table[2][kTableIds] = {};
    bool Has(int tableClass, int id) const { return id >= kTableIds || table[tableClass][id]; }
};

// One DHT segment's payload from `start`: tables of a class/id byte, 16 counts and that many
// symbols. Each table that fits is recorded as defined.
bool TablesFit(const std::vector<std::uint8_t>& b, std::size_t start, std::size_t length, DefinedTables& defined) {
    std::size_t at = 0;
    while (at < length) {
        int codes = 0;
        for (std::size_t i = 0; i < kCountBytes; ++i) codes += ByteAt(b, start + at + 1 + i);
        if (codes > kMaxCodes) return false;
        const int classAndId = ByteAt(b, start + at);
        if ((classAndId >> 4) < 2 && (classAndId & 15) < kTableIds) defined.table[classAndId >> 4][classAndId & 15] = true;
        at += 1 + kCountBytes + static_cast<std::size_t>(codes);
    }
    return true;
}

// A scan's components name their DC and AC tables; a progressive scan uses only the DC tables
// (spectral start 0) or only the AC ones. (Ids the decoder refuses anyway are left to it.)
bool ScanTablesDefined(const std::vector<std::uint8_t>& b, std::size_t start, bool progressive, const DefinedTables& defined) {
    const int components = ByteAt(b, start);
    const bool dcScan = ByteAt(b, start + 1 + 2 * static_cast<std::size_t>(components)) == 0;
    for (int k = 0; k < components; ++k) {
        const int tables = ByteAt(b, start + 2 + 2 * static_cast<std::size_t>(k));
        const bool dcNeeded = !progressive || dcScan, acNeeded = !progressive || !dcScan;
        if ((dcNeeded && !defined.Has(0, tables >> 4)) || (acNeeded && !defined.Has(1, tables & 15))) return false;
    }
    return true;
}
}  // namespace

// The decoder is lenient about where it finds a JPEG's markers (fill bytes before the start,
// padding between segments, files that end inside one), so rather than follow its walk every
// table and scan marker anywhere in the bytes is checked, in order. Scan data cannot hold one
// (a 0xFF there is always followed by 0x00), so a sound picture is never refused. A scan that
// names a table no earlier segment defined would have the decoder search a table it never
// built, past its end.
bool JpegTablesAreSound(const std::vector<std::uint8_t>& b) {
    if (b.size() >= sizeof kPngSignature && std::memcmp(b.data(), kPngSignature, sizeof kPngSignature) == 0) return true;
    DefinedTables defined;
    const bool progressive = OnlyProgressiveFrames(b);
    for (std::size_t at = 0; at + 1 < b.size(); ++at) {
        if (b[at] != kMarker) continue;
        const std::uint8_t marker = b[at + 1];
        if (marker == kStartOfScan && !ScanTablesDefined(b, at + 4, progressive, defined)) return false;
        if (marker != kHuffmanTable) continue;
        const std::size_t length = at + 3 < b.size() ? (static_cast<std::size_t>(b[at + 2]) << 8) | b[at + 3] : 0;
        if (length > 2 && !TablesFit(b, at + 4, length - 2, defined)) return false;
    }
    return true;
}

}  // namespace sf
