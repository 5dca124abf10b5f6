/*
 * Pure checks on text from outside: each returns a verdict or nothing and never repairs the name.
 */
#include "game/ads/CacheFileName.h"

#include <cctype>

namespace cache_file_name {

bool IsSafe(std::string_view name) {
    if (name.empty() || name.size() > kMaxChars || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<std::string> Extension(const std::string& url) {
    const auto dot = url.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string extension = url.substr(dot + 1);
    if (extension.empty() || extension.size() > kMaxExtensionChars) return std::nullopt;
    // Read as unsigned char because isalnum is undefined for negative values. An address ending in
    // ".png?v=1" yields "png?v=1" and is refused at the "?".
    for (unsigned char c : extension)
        if (!std::isalnum(c)) return std::nullopt;
    return extension;
}

}  // namespace cache_file_name
