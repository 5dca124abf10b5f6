// The coin counter: shows the balance, and on every change counts from the balance before it to
// the new one in 50 frames; a change during a count starts a new count from the balance before.
#include "game/hud/AssetCoin.h"

#include <gtest/gtest.h>

#include "game/foundation/ArchiveData.h"
#include "game/hud/PanelScene.h"

namespace {

class AssetCoinTest : public paneltest::PanelTest {};

TEST_F(AssetCoinTest, CountsFromTheOldBalanceToTheNewOne) {
    ArchiveData& archive = ArchiveData::GetInstance();
    archive.SetPlayerMoney(100);
    sf::GameObject* counter = sf::CreateObject("AssetCoin", &canvas->transform());
    counter->AddComponent<sf::RectTransform>();
    sf::GameObject* num = sf::CreateObject(AssetCoin::kNumName, &counter->transform());
    num->AddComponent<sf::RectTransform>();
    auto* text = num->AddComponent<sf::Text>();
    counter->AddComponent<AssetCoin>();
    Frames(1);
    EXPECT_EQ(text->GetText(), "100");

    archive.UseMoney(-500);
    EXPECT_EQ(text->GetText(), "110");
    Frames(49);
    EXPECT_EQ(text->GetText(), "600");

    archive.UseMoney(600);
    Frames(10);
    EXPECT_EQ(text->GetText(), "468");
    archive.UseMoney(-1000);
    EXPECT_EQ(text->GetText(), "20") << "a new count starts from the balance before the change";
    Frames(60);
    EXPECT_EQ(text->GetText(), "1000");
    EXPECT_EQ(counter->GetComponent<AssetCoin>()->Shown(), 1000);
}

}  // namespace
