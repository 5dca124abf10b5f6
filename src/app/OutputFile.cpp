#include "app/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace sfapp {

std::string WhyCannotWrite(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a folder";
    const bool existed = std::filesystem::exists(path, ec);
    // Opening for append creates the file when it is missing and never truncates one that exists.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return std::strerror(errno);
    std::fclose(file);
    if (!existed) std::filesystem::remove(path, ec);
    return {};
}

}  // namespace sfapp
