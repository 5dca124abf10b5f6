/*
 * Copies the pattern from left to right and swaps numbered placeholders for their values. Inserted
 * values are not scanned again, so braces inside a value stay literal.
 */
#include "platform/l10n/TextFormat.h"

#include <charconv>
#include <vector>

namespace sf::l10n {

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t open = pattern.find('{', i);
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(pattern, i, open - i);
        size_t index = 0;
        const char* first = pattern.data() + open + 1;
        const char* last = pattern.data() + close;
        const auto [end, ec] = std::from_chars(first, last, index);
        // The whole text between the braces must be an index in range: with two values "{1}" is
        // replaced, while "{}", "{1x}" and "{2}" stay.
        if (first != last && ec == std::errc() && end == last && index < args.size()) {
            out.append(args[index]);
            i = close + 1;
        } else {
            out += '{';  // not a placeholder of ours: keep it and read on after it
            i = open + 1;
        }
    }
    // Adds what follows the last placeholder, including a brace that is never closed.
    out.append(pattern, i);
    return out;
}

}  // namespace sf::l10n
