#pragma once
// Reads UTF-8 text one character at a time, without allocating (the text drawing loops).
#include <cstddef>
#include <string_view>

namespace sf::utf8 {

// The character starting at `i`, moving `i` past it; a malformed sequence reads as U+FFFD.
char32_t Next(std::string_view s, size_t& i);

}  // namespace sf::utf8
