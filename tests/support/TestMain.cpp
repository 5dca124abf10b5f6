// The main() of every test executable: quiet engine log unless SF_TEST_VERBOSE is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("SF_TEST_VERBOSE")) sf::log::SetQuiet(true);
    return RUN_ALL_TESTS();
}
