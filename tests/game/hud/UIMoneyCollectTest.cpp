// The coin that flies from each killed enemy: one clone of the coin template per "EnemyDeath",
// starting where the enemy fell (the middle of the screen without a camera), flying to the coin
// counter's place and gone once it arrives.
#include "game/hud/UIMoneyCollect.h"

#include <gtest/gtest.h>

#include "game/hud/CoinFly.h"
#include "game/hud/PanelScene.h"
#include "platform/fps/GlobalEvents.h"

namespace {

class UIMoneyCollectTest : public paneltest::PanelTest {
protected:
    static int LiveCoins() {
        int n = 0;
        for (const auto& o : sf::Engine::Get().Objects())
            if (o->Name() == "FlyCoin" && !o->IsDestroying()) ++n;
        return n;
    }
};

TEST_F(UIMoneyCollectTest, EachDeathFliesOneCoinToTheCounter) {
    sf::GameObject* layer = Panel("UIInterface/HUD/MoneyCollect");
    Frames(1);
    auto* collect = layer->GetComponent<UIMoneyCollect>();
    KillOne();
    KillOne();
    EXPECT_EQ(collect->CoinsSent(), 2);
    ASSERT_EQ(LiveCoins(), 2);

    sf::GameObject* coin = sf::UiDriver::FindObject("FlyCoin");
    auto* rect = coin->GetComponent<sf::RectTransform>();
    const sf::Vector2 start = rect->anchoredPosition();
    const sf::UiRect screen = layer->GetComponent<sf::RectTransform>()->rect();
    EXPECT_NEAR(start.x, screen.Width() / 2, 1.0f) << "from the middle of the screen";
    EXPECT_NEAR(start.y, -screen.Height() / 2, 1.0f);

    Frames(20);
    const sf::Vector2 halfway = rect->anchoredPosition();
    EXPECT_LT(halfway.x, start.x);
    EXPECT_GT(halfway.y, start.y);
    Frames(30);
    EXPECT_EQ(LiveCoins(), 0);

    layer->SetActive(false);
    KillOne();
    EXPECT_EQ(collect->CoinsSent(), 2) << "no coins while the layer is hidden";
}

}  // namespace
