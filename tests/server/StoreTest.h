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
    // Empty when the kind cannot run here (and why goes in `skipReason`).
    std::function<std::string()> freshLocation;
    std::string skipReason;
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
