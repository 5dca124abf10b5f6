/*
 * The native ad slot is driven through static calls that act on whichever live slot is registered.
 * Showing moves the slot and starts its flip, hiding undoes both, and with no live slot the calls
 * must do nothing. The last test leaves the slot out and drives the flip by message.
 */
#include "game/ads/NativeADInGame.h"

#include <gtest/gtest.h>

#include "game/ads/FlipNativeAd.h"
#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

class NativeADInGameTest : public sftest::EngineTest {};

TEST_F(NativeADInGameTest, WithoutALiveSlotShowAndHideDoNothing) {
    EXPECT_FALSE(NativeADInGame::Instance);
    NativeADInGame::ShowNative({10, 20, 0});
    NativeADInGame::Hide();

    sf::GameObject* slot = sf::CreateObject("NativeAd");
    auto* rect = slot->AddComponent<sf::RectTransform>();
    slot->AddComponent<NativeADInGame>();
    Frames(1);
    slot->SetActive(false);  // the slot gives up its place when disabled
    EXPECT_FALSE(NativeADInGame::Instance);
    // The object still exists but is no longer registered, so its position must stay at zero.
    NativeADInGame::ShowNative({10, 20, 0});
    EXPECT_EQ(rect->anchoredPosition(), sf::Vector2(0, 0));
}

TEST_F(NativeADInGameTest, ShowMovesTheSlotAndFlipsItHideBringsItBack) {
    sf::GameObject* slot = sf::CreateObject("NativeAd");
    auto* rect = slot->AddComponent<sf::RectTransform>();
    // Set before the first frame, because Hide returns to the place the slot had when it started.
    rect->SetAnchoredPosition({-500, 0});
    auto* flip = slot->AddComponent<FlipNativeAd>();
    flip->flipObject = slot;
    slot->AddComponent<NativeADInGame>();
    Frames(1);  // starts: the resting place is taken

    NativeADInGame::ShowNative({120, 40, 0});
    EXPECT_EQ(rect->anchoredPosition(), sf::Vector2(120, 40));
    EXPECT_TRUE(flip->startFlip);

    NativeADInGame::Hide();
    EXPECT_EQ(rect->anchoredPosition(), sf::Vector2(-500, 0));
    EXPECT_FALSE(flip->startFlip);
}

TEST_F(NativeADInGameTest, TheFlipRunsOnRealTimeThroughAPause) {
    sf::GameObject* slot = sf::CreateObject("NativeAd");
    slot->AddComponent<sf::RectTransform>();
    auto* flip = slot->AddComponent<FlipNativeAd>();
    flip->flipObject = slot;
    flip->lastFlipTime = -flip->loopDelay;  // the first flip is due at once
    slot->SendMessage(NativeADInGame::kBeginFlip);
    sf::Time::SetTimeScale(0);

    // The x scale goes from 1 towards -1, the mirrored side. Game time stands still, so only real
    // time can move it: 15 frames of 0.02 s make 0.3 s.
    float lowest = 1;
    for (int i = 0; i < 15; ++i) {  // 0.3 s: the first half of the flip
        Frames(1);
        lowest = std::min(lowest, slot->transform().LocalScale().x);
    }
    EXPECT_LT(lowest, -0.9f);
    // 0.4 s, a little longer than the way back needs.
    Frames(20);  // and back
    EXPECT_GT(slot->transform().LocalScale().x, 0.99f);
    Frames(100);  // 2 s: the next flip waits for the loop delay
    EXPECT_GT(slot->transform().LocalScale().x, 0.99f);
}

}  // namespace
