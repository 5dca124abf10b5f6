#pragma once
// Names that the download caches turn into file names come from outside (a promotion list, an
// address, a caller's identifier). Only a plain name stays inside the cache folder: no folder
// separator, no NUL, not "." or "..", not empty and not absurdly long.
#include <string_view>

namespace cache_file_name {

constexpr std::size_t kMaxChars = 128;

bool IsSafe(std::string_view name);

}  // namespace cache_file_name
