#include "platform/engine/JpegCheck.h"

#include <cstddef>
#include <cstring>

namespace sf {
namespace {
constexpr std::uint8_t kMarker = 0xFF, kStuffed = 0x00;
constexpr std::uint8_t kStartOfImage = 0xD8, kEndOfImage = 0xD9, kStartOfScan = 0xDA;
constexpr std::uint8_t kHuffmanTable = 0xC4, kQuantTable = 0xDB, kRestartInterval = 0xDD, kLineCount = 0xDC;
constexpr std::uint8_t kBaselineFrame = 0xC0, kExtendedFrame = 0xC1, kProgressiveFrame = 0xC2;
constexpr std::uint8_t kComment = 0xFE, kFirstApp = 0xE0, kLastApp = 0xEF;
constexpr int kTableIds = 4, kMaxComponents = 4, kMaxCodes = 256;
constexpr std::size_t kCountBytes = 16;
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsRestart(std::uint8_t marker) { return marker >= 0xD0 && marker <= 0xD7; }
bool IsFrame(std::uint8_t marker) {
    return marker == kBaselineFrame || marker == kExtendedFrame || marker == kProgressiveFrame;
}
// The segments the decoder knows; any other marker would end its walk (or be skipped by it in
// ways this check does not follow), so a file holding one is refused.
bool IsKnownSegment(std::uint8_t marker) {
    return IsFrame(marker) || marker == kHuffmanTable || marker == kQuantTable || marker == kRestartInterval ||
           marker == kLineCount || marker == kStartOfScan || marker == kComment ||
           (marker >= kFirstApp && marker <= kLastApp);
}

// The Huffman tables defined so far, by class (0 DC, 1 AC) and id.
struct DefinedTables {
    bool table[2][kTableIds] = {};
};

// One DHT segment's payload: tables of a class/id byte, 16 counts and that many symbols, filling
// the segment exactly. Each is recorded as defined.
bool TablesFit(const std::uint8_t* p, std::size_t length, DefinedTables& defined) {
    std::size_t at = 0;
    while (at < length) {
        if (at + 1 + kCountBytes > length) return false;
        const int tableClass = p[at] >> 4, id = p[at] & 15;
        if (tableClass > 1 || id >= kTableIds) return false;
        int codes = 0;
        for (std::size_t i = 0; i < kCountBytes; ++i) codes += p[at + 1 + i];
        if (codes > kMaxCodes) return false;
        defined.table[tableClass][id] = true;
        at += 1 + kCountBytes + static_cast<std::size_t>(codes);
    }
    return at == length;
}

// A scan's components name their DC and AC tables; a progressive scan uses only the DC tables
// (spectral start 0) or only the AC ones.
bool ScanTablesDefined(const std::uint8_t* p, std::size_t length, bool progressive, const DefinedTables& defined) {
    if (length < 1) return false;
    const std::size_t components = p[0];
    if (components < 1 || components > kMaxComponents || length != 1 + 2 * components + 3) return false;
    const bool dcScan = p[1 + 2 * components] == 0;
    const bool dcNeeded = !progressive || dcScan, acNeeded = !progressive || !dcScan;
    for (std::size_t k = 0; k < components; ++k) {
        const int dc = p[2 + 2 * k] >> 4, ac = p[2 + 2 * k] & 15;
        if (dc >= kTableIds || ac >= kTableIds) return false;
        if ((dcNeeded && !defined.table[0][dc]) || (acNeeded && !defined.table[1][ac])) return false;
    }
    return true;
}

// Past a scan's entropy-coded data, which holds a 0xFF only as a stuffed byte, a restart marker
// or fill before the next marker: the index of the 0xFF that starts the next marker, or the end.
std::size_t SkipEntropyData(const std::vector<std::uint8_t>& b, std::size_t at) {
    for (; at + 1 < b.size(); ++at) {
        const std::uint8_t next = b[at + 1];
        if (b[at] == kMarker && next != kStuffed && next != kMarker && !IsRestart(next)) return at;
    }
    return b.size();
}
}  // namespace

// The decoder is lenient about a JPEG's layout (fill and junk bytes between segments, files that
// end inside one, markers found wherever it happens to look next) and trusts its tables. Rather
// than follow every turn of its walk, only a picture laid out the plain way encoders write it is
// let through: the start marker, then segments behind 0xFF (fill bytes allowed) whose lengths fit
// the file, entropy-coded data after each scan, up to the end marker or the end of the file. On
// such a file the decoder meets exactly the segments read here, so every table it builds and every
// scan it decodes has been checked. Sound pictures are laid out this way.
bool JpegTablesAreSound(const std::vector<std::uint8_t>& b) {
    if (b.size() >= sizeof kPngSignature && std::memcmp(b.data(), kPngSignature, sizeof kPngSignature) == 0) return true;
    if (b.size() < 2 || b[0] != kMarker || b[1] != kStartOfImage) return false;
    DefinedTables defined;
    std::uint8_t frame = 0;
    std::size_t at = 2;
    while (at < b.size()) {
        if (b[at] != kMarker) return false;  // junk where a marker belongs
        while (at < b.size() && b[at] == kMarker) ++at;
        if (at >= b.size()) return true;
        const std::uint8_t marker = b[at++];
        if (marker == kEndOfImage) return true;
        if (!IsKnownSegment(marker) || at + 2 > b.size()) return false;
        const std::size_t length = (static_cast<std::size_t>(b[at]) << 8) | b[at + 1];
        if (length < 2 || at + length > b.size()) return false;  // a segment cut off by the end of the file
        const std::uint8_t* payload = b.data() + at + 2;
        const std::size_t payloadLength = length - 2;
        at += length;
        if (marker == kHuffmanTable && !TablesFit(payload, payloadLength, defined)) return false;
        if (IsFrame(marker)) {
            if (frame != 0) return false;
            frame = marker;
        }
        if (marker == kStartOfScan) {
            if (frame == 0 || !ScanTablesDefined(payload, payloadLength, frame == kProgressiveFrame, defined)) return false;
            at = SkipEntropyData(b, at);
        }
    }
    return true;
}

}  // namespace sf
