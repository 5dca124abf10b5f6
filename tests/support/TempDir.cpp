/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it, with its
 * contents, on destruction.
 */
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "support/EngineFixture.h"

namespace sftest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sevenfront-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so `pattern` is the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace sftest
