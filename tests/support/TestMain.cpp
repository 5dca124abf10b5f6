// The main() of every test executable: quiet engine log unless SF_TEST_VERBOSE is set, and a
// data folder of its own, so nothing a test runs writes into the user's real game data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/engine/Os.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("SF_TEST_VERBOSE")) sf::log::SetQuiet(true);
    char pattern[] = "/tmp/sf-test-data-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder) sf::os::SetDataFolder(folder);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    if (folder) std::filesystem::remove_all(folder, ec);
    return result;
}
