#pragma once
// UTF-8 helpers for texts: names typed by players and Chinese / Japanese labels.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sf::utf8 {

// The code points of a UTF-8 text; a malformed byte counts as one code point of its own.
std::vector<char32_t> Decode(std::string_view text);
// The text split into characters, each as its own UTF-8 sequence.
std::vector<std::string> Characters(std::string_view text);
size_t Length(std::string_view text);
// The first `count` characters.
std::string Prefix(std::string_view text, size_t count);
// Without its last character.
std::string DropLast(std::string_view text);
// Characters drawn twice as wide as Latin letters: CJK ideographs, kana, Hangul, full-width forms.
bool IsWide(char32_t c);

}  // namespace sf::utf8
