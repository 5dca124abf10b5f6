/*
 * Checks client text against character sets and length limits, and turns player ids into
 * fixed-width names and back. The ASCII checks share AllOf and differ only in predicate and limit;
 * display names are counted in code points and content keys are checked part by part.
 */
#include "Validation.h"

#include <cstdio>

#include "Limits.h"

namespace sfserver::validation {
namespace {
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsKeyChar(char c) { return IsWordChar(c) || c == '.' || c == '-'; }

template <class Pred>
bool AllOf(const std::string& text, std::size_t maxChars, Pred pred) {
    if (text.empty() || text.size() > maxChars) return false;
    for (char c : text)
        if (!pred(c)) return false;
    return true;
}
}  // namespace

bool IsName(const std::string& text) { return AllOf(text, limits::kNameChars, IsWordChar); }
bool IsDataKey(const std::string& text) { return AllOf(text, limits::kNameChars, IsKeyChar); }
bool IsCustomId(const std::string& text) {
    // Bytes from 0x80 up fail either way: negative where char is signed, too large where it is
    // not.
    return AllOf(text, limits::kCustomIdChars, [](char c) { return c > ' ' && c < 0x7f; });
}

bool IsDisplayName(const std::string& text) {
    std::size_t codePoints = 0;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) return false;
        // "é" is the bytes C3 A9; only C3 counts, so it is one code point.
        if ((c & 0xC0) != 0x80) ++codePoints;  // not a continuation byte
    }
    return codePoints >= 1 && codePoints <= limits::kDisplayNameChars;
}

bool IsContentKey(const std::string& key) {
    if (key.empty() || key.size() > limits::kContentKeyChars) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = key.find('/', start);
        const std::string part = key.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A leading, trailing or doubled "/" gives an empty part, so "a/" and "a//b" are refused.
        if (part.empty() || part == "." || part == ".." || !AllOf(part, limits::kContentKeyChars, IsKeyChar))
            return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::string PlayerName(PlayerId id) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(id));
    return text;
}

std::optional<PlayerId> ParsePlayerName(const std::string& name) {
    if (name.size() != 16) return std::nullopt;
    PlayerId id = 0;
    for (char c : name) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        // From 2^59 up, another times 16 would reach 2^63. "8000000000000000" is therefore refused
        // at its last digit, and a parsed id is never negative.
        if (id >> 59) return std::nullopt;  // would overflow
        id = id * 16 + digit;
    }
    return id;
}

}  // namespace sfserver::validation
