// The stores the storage suite runs on.
#include <atomic>
#include <filesystem>

#include "StoreTest.h"
#include "support/EngineFixture.h"

namespace sftest {
namespace {
TempDir& SuiteDir() {
    static TempDir dir;
    return dir;
}

std::string FreshSqliteFile() {
    static std::atomic<int> next{0};
    return SuiteDir().file("store" + std::to_string(next++) + ".db");
}

const StoreKind kSqlite{"SQLite", FreshSqliteFile, ""};
}  // namespace

void StoreTest::SetUp() {
    if (!GetParam().skipReason.empty()) GTEST_SKIP() << GetParam().skipReason;
    location_ = GetParam().freshLocation();
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::Values(kSqlite),
                         [](const auto& info) { return info.param.name; });

}  // namespace sftest
