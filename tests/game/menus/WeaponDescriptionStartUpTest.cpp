// Start-up loads the weapon description table once, before any screen shows a description.
#include <gtest/gtest.h>

#include "game/foundation/GameConst.h"
#include "game/menus/LoadingOnces.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace {

using StartUpTest = sftest::EngineTest;

TEST_F(StartUpTest, TheRunWideObjectLoadsTheWeaponDescriptionsAtStart) {
    const auto& descriptions = GameConst::GetInstance().WeaponMessageDeci();
    // The table is the run's: ctest gives each test its own process, where nothing is loaded yet.
    if (!descriptions.empty()) GTEST_SKIP() << "an earlier test in this process loaded the descriptions";
    sf::CreateObject(LoadingOnces::kObjectName)->AddComponent<LoadingOnces>();
    Frames(1);
    ASSERT_EQ(descriptions.count("Pistol"), 1u);
    EXPECT_FALSE(descriptions.at("Pistol").english_Des.empty());
}

}  // namespace
