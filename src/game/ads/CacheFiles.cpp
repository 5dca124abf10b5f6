/*
 * Reads and writes whole cache files and turns downloaded bytes into textures. Writing goes
 * through a temporary neighbour file that takes the final name only after the write succeeded.
 * Decoding first reads the width and height from the PNG or JPEG header and checks them against
 * the limits, and only then hands the bytes to the engine's decoder.
 */
#include "game/ads/CacheFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Log.h"

namespace cache_files {
namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // A failure here is not handled separately: without the folder the stream below cannot open,
    // and its error check reports it.
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string partial = path + ".partial";
    {
        // The inner block closes the stream before the rename, since its destructor still flushes
        // buffered bytes into the file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) fs::rename(partial, path, ec);
    if (ec) {
        // This overwrites ec, which is fine only because the failure branch has already been
        // taken.
        fs::remove(partial, ec);
        sf::log::Warning("cache: cannot write " + path);
        return false;
    }
    return true;
}

bool WriteText(const std::string& path, const std::string& text) {
    return WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

namespace {
bool WithinLimits(std::uint32_t width, std::uint32_t height) {
    return width != 0 && height != 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// The caller guarantees that at + 1 lies inside the buffer. Bytes 0x01 0x2C give 300.
std::uint32_t BigEndian16(const std::vector<std::uint8_t>& b, std::size_t at) { return std::uint32_t(b[at]) << 8 | b[at + 1]; }

// A JPEG names its size in the first frame header (SOF0..SOF15 but DHT, JPG and DAC); the
// segments before it are walked by their lengths. No frame header: no size.
bool JpegSize(const std::vector<std::uint8_t>& b, std::uint32_t& width, std::uint32_t& height) {
    std::size_t at = 2;
    // Four bytes are the marker pair and the two-byte length, which is what the loop body reads
    // before any further bounds check.
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return false;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const std::uint32_t length = BigEndian16(b, at + 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From the marker on, a frame header holds marker (2), length (2), precision (1),
            // height (2) and width (2), hence nine bytes, with height before width.
            if (at + 9 > b.size()) return false;
            height = BigEndian16(b, at + 5);
            width = BigEndian16(b, at + 7);
            return true;
        }
        // The length leaves out the two marker bytes: a segment at 2 with length 16 puts the next
        // marker at 20.
        at += 2 + length;
    }
    return false;
}
}  // namespace

// The header says the picture's size before anything is decoded, so a small file that claims
// an enormous picture is refused without allocating it.
std::shared_ptr<sf::Texture> DecodePng(const std::vector<std::uint8_t>& bytes) {
    // The PNG signature plus the start of the IHDR chunk, 16 bytes in all, so the width sits at
    // offset 16 and the height at 20; the 8 added below cover those two.
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    constexpr std::size_t kHeaderBytes = sizeof kSignature + 8;
    if (bytes.size() < kHeaderBytes || bytes.size() > kMaxPictureBytes) return nullptr;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return nullptr;
    auto bigEndian = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
               bytes[at + 3];
    };
    if (!WithinLimits(bigEndian(16), bigEndian(20))) return nullptr;
    return sf::Texture::Decode(bytes);
}

std::shared_ptr<sf::Texture> DecodePicture(const std::vector<std::uint8_t>& bytes) {
    const bool jpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    if (!jpeg) return DecodePng(bytes);
    std::uint32_t width = 0, height = 0;
    // The order matters: width and height mean something only after JpegSize has returned true.
    if (bytes.size() > kMaxPictureBytes || !JpegSize(bytes, width, height) || !WithinLimits(width, height)) return nullptr;
    return sf::Texture::Decode(bytes);
}

}  // namespace cache_files
