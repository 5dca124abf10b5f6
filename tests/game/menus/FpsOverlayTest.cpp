// The frame-rate overlay of a debugging build: frames over each measuring interval, to two
// decimals.
#include "game/menus/FpsOverlay.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

class FpsOverlayTest : public sftest::EngineTest {};

TEST_F(FpsOverlayTest, ShowsFramesPerSecondOfTheLastIntervalToTwoDecimals) {
    EXPECT_EQ(FpsOverlay::Label(49.5f), "FPS: 49.50");
    auto* overlay = sf::CreateObject("Once")->AddComponent<FpsOverlay>();
    // 26 frames of 0.02 s pass the 0.5 s interval: 26 / 0.52 = 50 frames a second.
    Frames(26, 0.02f);
    ASSERT_NE(overlay->Shown(), nullptr);
    EXPECT_EQ(overlay->Shown()->text, "FPS: 50.00");
    // A slower stretch is measured afresh: its second interval is all slow frames.
    Frames(22, 0.05f);
    EXPECT_EQ(overlay->Shown()->text, "FPS: 20.00");
}

}  // namespace
