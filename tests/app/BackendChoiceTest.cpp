// Which backend a run talks to: the built-in server by default, none with --backend off.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {
int RunGame(const std::string& args) { return sftest::RunGame(args).exitCode; }

TEST(BackendChoice, TheBuiltInServerKeepsItsStoreInTheDataFolderAndOffStartsNone) {
    sftest::TempDir builtIn, offline;
    ASSERT_EQ(RunGame("--headless --frames 5 --data-dir " + builtIn.path()), 0);
    EXPECT_TRUE(std::filesystem::exists(builtIn.file("backend/sevenfront-server.db")));
    ASSERT_EQ(RunGame("--headless --frames 5 --backend off --data-dir " + offline.path()), 0);
    EXPECT_FALSE(std::filesystem::exists(offline.file("backend")));
    EXPECT_EQ(RunGame("--backend ftp://example.org"), 2);
}

}  // namespace
