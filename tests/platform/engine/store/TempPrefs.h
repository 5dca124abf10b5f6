#pragma once
// Gives each test its own settings: Prefs opened on a fresh temporary folder, closed (and
// the folder removed) when the test ends.
#include <gtest/gtest.h>

#include "platform/engine/store/Prefs.h"
#include "support/EngineFixture.h"

namespace sftest {

class TempPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { sf::Prefs::Open(dataDir.path()); }
    void TearDown() override { sf::Prefs::Close(); }

    TempDir dataDir;
};

}  // namespace sftest
