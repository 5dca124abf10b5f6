// The stores the storage suite runs on.
#include <atomic>
#include <filesystem>

#include "PrivateServices.h"
#include "StoreTest.h"
#include "support/EngineFixture.h"

namespace sftest {
namespace {
// Created on first use and kept until the process ends, so all SQLite files of the run share one
// folder.
TempDir& SuiteDir() {
    static TempDir dir;
    return dir;
}

std::string FreshSqliteFile() {
    static std::atomic<int> next{0};
    return SuiteDir().file("store" + std::to_string(next++) + ".db");
}

const StoreKind kSqlite{"SQLite", FreshSqliteFile};
// The calls sit inside lambdas so that PostgreSQL is started when a test first asks for it, not
// while globals are being initialised.
const StoreKind kPostgres{"PostgreSQL", [] { return SharedPostgres().FreshDatabase(); },
                          [] { return SharedPostgres().Available() ? std::string() : SharedPostgres().why(); }};
}  // namespace

void StoreTest::SetUp() {
    // A kind without a reason function, such as SQLite, is never skipped. GTEST_SKIP returns from
    // here, so no database is requested from an instance that did not start.
    if (GetParam().skipReason)
        if (const std::string why = GetParam().skipReason(); !why.empty()) GTEST_SKIP() << why;
    location_ = GetParam().freshLocation();
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::Values(kSqlite, kPostgres),
                         [](const auto& info) { return info.param.name; });

}  // namespace sftest
