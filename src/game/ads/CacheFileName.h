#pragma once
// Names that the download caches turn into file names come from outside (a promotion list, an
// address, a caller's identifier). Only a plain name stays inside the cache folder: no folder
// separator, no NUL, not "." or "..", not empty and not absurdly long.
#include <optional>
#include <string>
#include <string_view>

namespace cache_file_name {

constexpr std::size_t kMaxChars = 128;
constexpr std::size_t kMaxExtensionChars = 8;

bool IsSafe(std::string_view name);
// The text after an address's last ".", when it is a plain extension of letters and digits
// ("png", "wav"): the caches name a sub-folder after it.
std::optional<std::string> Extension(const std::string& url);

}  // namespace cache_file_name
