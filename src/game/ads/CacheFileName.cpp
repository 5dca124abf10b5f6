#include "game/ads/CacheFileName.h"

namespace cache_file_name {

bool IsSafe(std::string_view name) {
    if (name.empty() || name.size() > kMaxChars || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

}  // namespace cache_file_name
