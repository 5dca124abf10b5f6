/*
 * Decodes one UTF-8 character per call: the lead byte gives the length, and each continuation byte
 * adds six bits.
 */
#include "platform/engine/render/Utf8Reader.h"

namespace sf::utf8 {

char32_t Next(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0) extra = 1, c = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) extra = 2, c = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) extra = 3, c = lead & 0x07;
    else return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call starts on it: bytes C3 41 give
        // U+FFFD, then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

}  // namespace sf::utf8
