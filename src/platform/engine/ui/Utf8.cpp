/*
 * Splits UTF-8 text into code points for counting, cutting and decoding. Every walk over the text
 * advances by SequenceLength, so all functions agree on where a character starts. A malformed byte
 * counts as one character, which keeps broken input from stopping a loop or reading past the end.
 */
#include "platform/engine/ui/Utf8.h"

namespace sf::utf8 {
namespace {
// Length of the UTF-8 sequence starting at text[i] (1 for a malformed or truncated one).
size_t SequenceLength(std::string_view text, size_t i) {
    auto b = static_cast<unsigned char>(text[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // Checked before the loop below, which would otherwise index beyond a truncated sequence.
    if (i + n > text.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}
char32_t CodePoint(std::string_view seq) {
    auto b0 = static_cast<unsigned char>(seq[0]);
    if (seq.size() == 1) return b0;
    // The mask strips the length bits from the lead byte: for three bytes 0x7F >> 3 is 0x0F. E4 B8
    // AD thus goes 0x4, 0x138, 0x4E2D.
    char32_t c = b0 & (0x7F >> seq.size());
    for (size_t k = 1; k < seq.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(seq[k]) & 0x3F);
    return c;
}
}  // namespace

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceLength(text, i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceLength(text, i);
        out.push_back(CodePoint(text.substr(i, n)));
        i += n;
    }
    return out;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
    return count;
}

std::string Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t k = 0; k < count && i < text.size(); ++k) i += SequenceLength(text, i);
    return std::string(text.substr(0, i));
}

std::string DropLast(std::string_view text) {
    // The length is unsigned, so for empty text length - 1 would wrap to a huge count.
    size_t length = Length(text);
    return length == 0 ? std::string() : Prefix(text, length - 1);
}

// Both ends of each range are included; text estimates count these characters at the full font
// size.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||   // Hangul Jamo
           (c >= 0x2E80 && c <= 0xA4CF) ||   // CJK radicals, kana, CJK ideographs, Yi
           (c >= 0xAC00 && c <= 0xD7A3) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFD);   // supplementary ideographs
}

}  // namespace sf::utf8
