#pragma once
// The storage suite's fixture: each backend kind opens a fresh, empty store per test, and can
// open it again to show what survived.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Store.h"

namespace sftest {

struct StoreKind {
    std::string name;
    std::function<std::string()> freshLocation;
    // Asked when a test starts: why this kind cannot run here, or empty.
    std::function<std::string()> skipReason;
};

class StoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override;
    // Opens the test's store (the same one on every call within a test).
    std::unique_ptr<sfserver::Store> Open() { return sfserver::OpenStore(location_); }

private:
    std::string location_;
};

}  // namespace sftest
