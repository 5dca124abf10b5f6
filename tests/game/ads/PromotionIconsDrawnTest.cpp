// The packaged promotion icons in a real window: untouched while no window shows them, then
// decoded, uploaded and on screen on the first frame of the level's more-games window.
#include <gtest/gtest.h>

#include <cmath>

#include "PromotionFixture.h"
#include "game/ads/MoreGameItem.h"
#include "game/ads/PromotionGameManager.h"
#include "game/foundation/GameUtility.h"
#include "game/hud/UIGameController.h"
#include "game/GameComponentsOnce.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/DrawnTest.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

class PromotionIconsDrawn : public rendertest::DrawnTest {
protected:
    // The empty data folder is opened before any manager is created, so that no stored list or
    // cached icon from an earlier run can stand in for the packaged ones.
    void SetUp() override {
        DrawnTest::SetUp();
        sftest::RegisterGameComponentsOnce();
        sf::AudioDevice::SetHeadless(true);
        playerData_.Open();
        PromotionGameManager::Destroy();
    }
    // The reverse of SetUp: the manager goes first, and the data folder is handed back only after
    // the base has shut down.
    void TearDown() override {
        PromotionGameManager::Destroy();
        DrawnTest::TearDown();
        playerData_.Close();
    }

private:
    sftest::FreshPlayerData playerData_;
};

TEST_F(PromotionIconsDrawn, TheMoreGamesWindowShowsEveryIconOnItsFirstFrame) {
    if (RanUnderXvfb()) return;
    auto* camera = sf::CreateObject("Main Camera")->AddComponent<sf::Camera>();
    camera->clearFlags = sf::CameraClearFlags::SolidColor;
    // Black, so that any colour read back at the icon's place has to come from something drawn
    // over it.
    camera->backgroundColor = {0, 0, 0, 1};
    sf::GameObject* canvas = sf::CreateObject("Canvas");
    canvas->AddComponent<sf::RectTransform>();
    canvas->AddComponent<sf::Canvas>();
    sf::GameObject* root = sf::CreateObject("UIGameController", &canvas->transform());
    root->AddComponent<sf::RectTransform>()->StretchToParent();
    root->AddComponent<UIGameController>();
    OpenWindow();
    PromotionGameManager::Create().LoadAtStartUp(false);
    // Frames are drawn with the lists loaded but no window open, which would bring out icons
    // decoded or uploaded too early.
    Frames(2);
    // A copy of the entries that refers to the same textures the window will use, so their state
    // can be checked before and after it opens.
    const auto icons = PromotionGameManager::instance->GetMoreGameIconListWithOutSelf();
    ASSERT_FALSE(icons.empty());
    for (const auto& info : icons) {
        EXPECT_FALSE(info.gameIconTexture->HoldsPixels()) << info.textureName << " decoded before any window shows it";
        EXPECT_FALSE(info.gameIconTexture->OnGpu()) << info.textureName;
    }

    UIGameController::GetInstance()->PushMoreGame();
    // Exactly one frame: an icon that loaded late would still be missing from the GPU here.
    Frames(1);
    for (const auto& info : icons) EXPECT_TRUE(info.gameIconTexture->OnGpu()) << info.textureName << " not drawn at once";
    // The first row's icon on screen has the colour of its picture's middle.
    sf::Transform* row = GameUtility::FindDeepChild(&UIGameController::GetInstance()->MoreGameWindow()->transform(), "MoreGameItem1");
    ASSERT_TRUE(row);
    auto* icon = GameUtility::FindDeepChild<sf::Image>(row, MoreGameItem::kIcon);
    // Checked before the sprite is dereferenced below.
    ASSERT_TRUE(icon && icon->sprite());
    const sf::Texture& picture = *icon->sprite();
    const sf::Color expected = picture.GetPixel(picture.Width() / 2, picture.Height() / 2);
    const sf::Vector2 middle = icon->gameObject()->GetComponent<sf::RectTransform>()->ScreenRect().Center();
    ASSERT_GT(expected.r + expected.g + expected.b, 0.3f) << "the middle tells the icon from the black screen";
    const rendertest::Picture frame = LastFrame();
    // Screen positions count y upwards from the bottom, while the picture's rows count down from
    // the top. With a height of 720, a y of 700 is row 720 - 1 - 700 = 19.
    const sf::Color drawn = frame.At(static_cast<int>(middle.x), frame.height - 1 - static_cast<int>(middle.y));
    // The tolerance of 0.08, about 20 steps of 255, leaves room for scaling and filtering of the
    // icon.
    EXPECT_NEAR(drawn.r, expected.r, 0.08f);
    EXPECT_NEAR(drawn.g, expected.g, 0.08f);
    EXPECT_NEAR(drawn.b, expected.b, 0.08f);
}

}  // namespace
