// Inventory, global pause, the sound volume of framework components, and the layer masks.
#include <gtest/gtest.h>

#include "FpsScene.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/fps/Layers.h"

namespace {

// Adds nothing to the base, which still empties the hooks and resets volume and pause. The tests
// create their own objects and do not call MakePlayer.
class FrameworkServicesTest : public fpstest::FpsTest {};

TEST_F(FrameworkServicesTest, InventoryCountsItemsAndUnitsAndTellsListeners) {
    auto* inv = sf::CreateObject("Player")->AddComponent<sf::fps::Inventory>();
    std::vector<std::pair<std::string, int>> changes;
    inv->onItemChanged.Add([&](const std::string& n, int c) { changes.emplace_back(n, c); });
    // Adding 0 makes an item known without the player having one, and listeners still hear of it.
    // The refused calls, -1 and the unknown knife, tell them nothing, which leaves the counts 0, 2
    // and 1.
    EXPECT_TRUE(inv->AddItem("AK47", 0));
    EXPECT_TRUE(inv->KnowsItem("AK47"));
    EXPECT_FALSE(inv->HasItem("AK47"));
    EXPECT_TRUE(inv->AddItem("AK47", 2));
    EXPECT_FALSE(inv->AddItem("AK47", -1));
    EXPECT_TRUE(inv->RemoveItem("AK47"));
    EXPECT_EQ(inv->GetItemCount("AK47"), 1);
    EXPECT_FALSE(inv->RemoveItem("Knife"));
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, int>>{{"AK47", 0}, {"AK47", 2}, {"AK47", 1}}));

    // With room for 5, adding 4 twice stops at 5 and still succeeds because one unit fitted.
    // RemoveUnits returns what it really took: 5 of the 9 asked for, then 0 for a type that was
    // never added.
    inv->SetUnitCapacity("Grenade", 5);
    EXPECT_TRUE(inv->AddUnits("Grenade", 4));
    EXPECT_TRUE(inv->AddUnits("Grenade", 4));
    EXPECT_EQ(inv->GetUnitCount("Grenade"), 5);
    EXPECT_FALSE(inv->AddUnits("Grenade", 1)) << "full";
    EXPECT_EQ(inv->RemoveUnits("Grenade", 9), 5);
    EXPECT_EQ(inv->RemoveUnits("RifleBullet", 1), 0);
}

TEST_F(FrameworkServicesTest, PauseStopsGameTimeAndRestoresThePreviousScale) {
    // Half speed instead of 1 shows that the scale from before the pause comes back, not a fixed
    // default.
    sf::Time::SetTimeScale(0.5f);
    sf::fps::GlobalPause::Set(true);
    EXPECT_TRUE(sf::fps::GlobalPause::IsPaused());
    EXPECT_EQ(sf::Time::timeScale(), 0.0f);
    // Were the scale remembered again here, it would be 0, and ending the pause would leave the
    // game frozen.
    sf::fps::GlobalPause::Set(true);  // twice on keeps the remembered scale
    sf::fps::GlobalPause::Set(false);
    EXPECT_FALSE(sf::fps::GlobalPause::IsPaused());
    EXPECT_EQ(sf::Time::timeScale(), 0.5f);
}

TEST_F(FrameworkServicesTest, VolumeReachesLiveSoundComponentsAndNewOnesTakeIt) {
    sf::GameObject* gun = sf::CreateObject("Gun");
    gun->AddComponent<sf::fps::Shooter>();
    gun->AddComponent<sf::fps::Reloader>();
    sf::fps::FpsVolume::Set(0.0f);
    // The test adds no AudioSource itself; the framework components bring one along.
    EXPECT_EQ(gun->GetComponent<sf::AudioSource>()->volume, 0.0f);
    gun->SetActive(false);
    // The switched-off gun keeps 0 while the volume goes to 1 and then 0.3. Enabling it reads the
    // current 0.3, so the missed value of 1 never shows.
    sf::fps::FpsVolume::Set(1.0f);
    EXPECT_EQ(gun->GetComponent<sf::AudioSource>()->volume, 0.0f) << "disabled ones are not followed";
    sf::fps::FpsVolume::Set(0.3f);
    gun->SetActive(true);
    EXPECT_FLOAT_EQ(gun->GetComponent<sf::AudioSource>()->volume, 0.3f) << "enabling takes the current volume";
    sf::GameObject* blast = sf::CreateObject("Blast");
    blast->AddComponent<sf::fps::Explosion>();
    EXPECT_FLOAT_EQ(blast->GetComponent<sf::AudioSource>()->volume, 0.3f);
}

TEST_F(FrameworkServicesTest, WalkThroughMaskLeavesOutTheSixPassableLayers) {
    for (int layer = 0; layer < 32; ++layer) {
        // All 32 layers are checked, so a bit wrongly set in the mask fails just as a missing one
        // does.
        const bool passable = layer == 2 || layer == 4 || layer == 24 || layer == 26 || layer == 27 || layer == 29;
        EXPECT_EQ(sf::LayerMask::Contains(sf::fps::kWalkThroughMask, layer), !passable) << layer;
    }
    EXPECT_FALSE(sf::LayerMask::Contains(sf::fps::kPlayerShotMask, sf::fps::Layers::LocalPlayer));
}

}  // namespace
