// Pictures and sound clips from bytes as a file or a download may hold them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "support/EncodedPicture.h"

namespace {

void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) { Put16(b, v & 0xffff); Put16(b, v >> 16); }
void Tag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A 16-bit PCM file of `samples` zero samples.
std::vector<std::uint8_t> Wav(std::uint32_t rate, unsigned channels, std::uint32_t samples) {
    std::vector<std::uint8_t> b;
    Tag(b, "RIFF");
    Put32(b, 36 + samples * 2);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * 2);
    Put16(b, channels * 2);
    Put16(b, 16);
    Tag(b, "data");
    Put32(b, samples * 2);
    b.resize(b.size() + samples * 2);
    return b;
}

TEST(AudioClipDecode, LengthIsSamplesOverRateTimesChannelsEvenWhenTheirProductPassesAnInt) {
    const struct { std::uint32_t rate; unsigned channels; std::uint32_t samples; double seconds; } cases[] = {
        {44100, 1, 44100, 1.0}, {22050, 2, 22050, 0.5}, {62477, 65528, 1000, 1000.0 / (62477.0 * 65528.0)}};
    for (const auto& c : cases) {
        const auto clip = sf::AudioClip::DecodeWav(Wav(c.rate, c.channels, c.samples));
        ASSERT_TRUE(clip) << c.rate << " Hz, " << c.channels << " channels";
        EXPECT_NEAR(clip->Length(), c.seconds, c.seconds * 1e-5) << c.rate << " Hz, " << c.channels << " channels";
    }
}

// Every Huffman table segment (0xFFC4) of the file, its counts replaced by `count`.
void SetHuffmanCounts(std::vector<std::uint8_t>& jpeg, std::uint8_t count) {
    for (std::size_t at = 2; at + 4 + 17 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC4)
            for (std::size_t i = 0; i < 16; ++i) jpeg[at + 5 + i] = count;
}

// A JPEG whose Huffman table declares more than 256 codes would make the decoder write past
// its table; it is refused, while a sound one decodes.
TEST(PictureDecode, AJpegWhoseHuffmanTableDeclaresTooManyCodesIsRefused) {
    std::vector<std::uint8_t> jpeg = sftest::EncodedPicture(8, 8, sftest::PictureFormat::Jpeg);
    const auto sound = sf::Texture::Decode(jpeg);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Width(), 8);

    SetHuffmanCounts(jpeg, 17);  // 16 x 17 = 272 codes
    EXPECT_FALSE(sf::Texture::Decode(jpeg));
    // The same table behind padding bytes the decoder scans over.
    std::size_t table = 2;
    while (!(jpeg[table] == 0xFF && jpeg[table + 1] == 0xC4)) ++table;
    std::vector<std::uint8_t> padded(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(table));
    padded.insert(padded.end(), {0x00, 0x17, 0x42});
    padded.insert(padded.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(table), jpeg.end());
    EXPECT_FALSE(sf::Texture::Decode(padded));
    // The same table behind fill bytes before the start of the picture.
    std::vector<std::uint8_t> filled{0xFF, 0xFF};
    filled.insert(filled.end(), jpeg.begin(), jpeg.end());
    EXPECT_FALSE(sf::Texture::Decode(filled));
    // The same table in a file that ends inside its segment.
    jpeg.resize(table + 4 + 17);
    EXPECT_FALSE(sf::Texture::Decode(jpeg));
}

// The sides come from the header alone: a file cut after it still tells them.
TEST(PictureDecode, TheSidesAreReadFromTheHeaderWithoutDecoding) {
    const struct { sftest::PictureFormat format; int width, height; } cases[] = {
        {sftest::PictureFormat::Png, 7, 3}, {sftest::PictureFormat::Jpeg, 5, 9}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = sftest::EncodedPicture(c.width, c.height, c.format);
        bytes.resize(bytes.size() * 3 / 4);
        int width = 0, height = 0;
        ASSERT_TRUE(sf::Texture::ReadSize(bytes, width, height)) << c.width << " x " << c.height;
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_FALSE(sf::Texture::Decode(bytes)) << "a cut file does not decode";
    }
    int width = 0, height = 0;
    EXPECT_FALSE(sf::Texture::ReadSize({}, width, height));
    EXPECT_FALSE(sf::Texture::ReadSize({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, width, height));
}

// A scan that names a Huffman table no segment before it defined would have the decoder search
// a table it never built, reading past its end: refused. (Found by the promotion fuzz target.)
TEST(PictureDecode, AJpegWhoseScanUsesAnUndefinedHuffmanTableIsRefused) {
    const std::vector<std::uint8_t> jpeg = sftest::EncodedPicture(8, 8, sftest::PictureFormat::Jpeg);
    std::size_t scan = 2;
    while (!(jpeg[scan] == 0xFF && jpeg[scan + 1] == 0xDA)) ++scan;
    ASSERT_GE(jpeg[scan + 4], 2) << "a colour picture's scan has three components";
    for (const std::uint8_t tables : {0x13, 0x30, 0x02}) {  // AC table 3, DC table 3, AC table 2: none defined
        std::vector<std::uint8_t> bad = jpeg;
        bad[scan + 4 + 2 * 2] = tables;  // the second component's table selector
        EXPECT_FALSE(sf::Texture::Decode(bad)) << std::hex << int(tables);
    }
    EXPECT_TRUE(sf::Texture::Decode(jpeg)) << "the tables it defines";
}

// A table segment hidden inside a segment the decoder skips whole (here a comment) is never built
// by it, so a scan naming that table is still refused; so is junk where a marker belongs.
TEST(PictureDecode, OnlyTablesTheDecoderReadsCountAsDefined) {
    const std::vector<std::uint8_t> jpeg = sftest::EncodedPicture(8, 8, sftest::PictureFormat::Jpeg);
    std::size_t scan = 2;
    while (!(jpeg[scan] == 0xFF && jpeg[scan + 1] == 0xDA)) ++scan;
    // An AC table 2 of one code, wrapped in a comment segment.
    std::vector<std::uint8_t> table{0xFF, 0xC4, 0x00, 0x14, 0x12, 1};
    table.resize(table.size() + 15, 0);
    table.push_back(0x00);
    std::vector<std::uint8_t> comment{0xFF, 0xFE, 0x00, static_cast<std::uint8_t>(2 + table.size())};
    comment.insert(comment.end(), table.begin(), table.end());

    std::vector<std::uint8_t> hidden(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(scan));
    hidden.insert(hidden.end(), comment.begin(), comment.end());
    hidden.insert(hidden.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(scan), jpeg.end());
    const std::size_t hiddenScan = scan + comment.size();
    hidden[hiddenScan + 4 + 2 * 2] = 0x12;  // the second component: DC table 1, AC table 2
    EXPECT_FALSE(sf::Texture::Decode(hidden));

    std::vector<std::uint8_t> visible(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(scan));
    visible.insert(visible.end(), table.begin(), table.end());
    visible.insert(visible.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(scan), jpeg.end());
    EXPECT_TRUE(sf::Texture::Decode(visible)) << "the same table as a segment of its own, unused";

    std::vector<std::uint8_t> junk = jpeg;
    junk.insert(junk.begin() + static_cast<std::ptrdiff_t>(scan), 0x42);
    EXPECT_FALSE(sf::Texture::Decode(junk));
}

}  // namespace
