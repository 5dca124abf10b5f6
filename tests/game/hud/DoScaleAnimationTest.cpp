// The pulse ring: a new ring every second, each living a second and a half, so rings overlap.
#include "game/hud/DoScaleAnimation.h"

#include <gtest/gtest.h>

#include "game/hud/PanelScene.h"
#include "platform/engine/ui/Image.h"

namespace {

class DoScaleAnimationTest : public paneltest::PanelTest {
protected:
    int LiveRings() const {
        int n = 0;
        for (const auto& o : sf::Engine::Get().Objects())
            if (o->Name() == "RingRing" && !o->IsDestroying()) ++n;
        return n;
    }
};

TEST_F(DoScaleAnimationTest, RingsStartEverySecondAndOverlap) {
    sf::GameObject* button = sf::CreateObject("Button", &canvas->transform());
    button->AddComponent<sf::RectTransform>();
    sf::GameObject* ring = sf::CreateObject("Ring", &button->transform());
    ring->AddComponent<sf::RectTransform>();
    ring->AddComponent<sf::Image>();
    auto* pulse = button->AddComponent<DoScaleAnimation>();
    Seconds(0.9f);
    EXPECT_EQ(pulse->RingsStarted(), 0);
    Seconds(0.7f);  // 1.6 s
    EXPECT_EQ(LiveRings(), 1);
    Seconds(0.6f);  // 2.2 s: the first is still growing when the second starts
    EXPECT_EQ(pulse->RingsStarted(), 2);
    EXPECT_EQ(LiveRings(), 2);
    Seconds(0.5f);  // 2.7 s: the first is gone
    EXPECT_EQ(LiveRings(), 1);
    Seconds(0.5f);  // 3.2 s
    EXPECT_EQ(pulse->RingsStarted(), 3);
    EXPECT_EQ(LiveRings(), 2);
}

}  // namespace
