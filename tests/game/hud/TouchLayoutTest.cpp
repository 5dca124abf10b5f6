// The arrangeable touch controls of the level's display: fitting rectangles to the screen, the
// stored layout, and the real display at the shapes of real screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/TouchLayout.h"
#include "game/combat/TouchLayoutApplier.h"
#include "game/combat/TouchLayoutFit.h"
#include "game/combat/AimSettings.h"
#include "game/combat/KeyBindingStore.h"
#include "game/foundation/GameUtility.h"
#include "game/hud/KeyBindingButton.h"
#include "game/hud/NameTips.h"
#include "game/hud/HudComponents.h"
#include "game/menus/MenusComponents.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/fps/KeyBindings.h"
#include "platform/fps/MobileInput.h"
#include "platform/engine/ui/UiScreen.h"
#include "platform/l10n/L10nComponents.h"
#include "platform/touch/TouchComponents.h"
#include "support/EngineFixture.h"

namespace {

sf::UiRect Box(float x, float y, float w, float h) { return {{x, y}, {x + w, y + h}}; }

struct FitCase {
    const char* what;
    std::vector<FitBox> boxes;
};

class TouchLayoutFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TouchLayoutFitTest, EverySolidBoxEndsOnTheScreenAndApart) {
    const sf::UiRect screen = Box(0, 0, 1334, 750);
    std::vector<FitBox> boxes = GetParam().boxes;
    const sf::UiRect first = TouchLayoutFit::Inside(boxes[0].rect, screen);
    EXPECT_TRUE(TouchLayoutFit::Fit(boxes, screen));
    for (size_t i = 0; i < boxes.size(); ++i) {
        const sf::UiRect& r = boxes[i].rect;
        EXPECT_GE(r.min.x, screen.min.x - 0.01f) << i;
        EXPECT_GE(r.min.y, screen.min.y - 0.01f) << i;
        EXPECT_LE(r.max.x, screen.max.x + 0.01f) << i;
        EXPECT_LE(r.max.y, screen.max.y + 0.01f) << i;
        EXPECT_NEAR(r.Width(), GetParam().boxes[i].rect.Width(), 0.01f) << "sizes never change";
        for (size_t k = i + 1; k < boxes.size(); ++k)
            if (boxes[i].solid && boxes[k].solid) {
                EXPECT_FALSE(TouchLayoutFit::Overlap(r, boxes[k].rect)) << i << "," << k;
            }
    }
    // The box placed first stays where it was put (inside the screen).
    EXPECT_NEAR(boxes[0].rect.min.x, first.min.x, 0.01f);
    EXPECT_NEAR(boxes[0].rect.min.y, first.min.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchLayoutFitTest,
    ::testing::Values(
        FitCase{"off_the_right_edge", {{Box(1300, 100, 190, 190)}}},
        FitCase{"below_the_bottom", {{Box(500, -80, 100, 100)}}},
        FitCase{"dropped_onto_another", {{Box(600, 300, 190, 190)}, {Box(650, 350, 100, 100)}}},
        // The later box is against the edge: it finds room on the far side.
        FitCase{"cornered", {{Box(1180, 300, 150, 150)}, {Box(1234, 320, 100, 100)}}},
        FitCase{"a_pile", {{Box(600, 300, 150, 150)}, {Box(610, 310, 150, 150)}, {Box(620, 320, 150, 150)},
                           {Box(630, 330, 150, 150)}}},
        FitCase{"backdrops_may_lie_under", {{Box(600, 300, 150, 150)}, {Box(667, 0, 667, 750), false}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TouchLayoutStore, TextRoundTripsAndBrokenTextReadsAsNoLayout) {
    TouchLayout layout;
    layout.placements["Attack"] = {{-400, -140}, 1.2f, 0.5f};
    EXPECT_EQ(TouchLayout::FromJson(layout.ToJson()).placements, layout.placements);
    EXPECT_TRUE(TouchLayout::FromJson("not json").placements.empty());
    EXPECT_TRUE(TouchLayout::FromJson("[1,2]").placements.empty());
    // Figures from an edited store are brought back into range.
    const TouchLayout odd = TouchLayout::FromJson(R"({"Jump":{"x":"far","y":10,"scale":9,"opacity":-1}})");
    EXPECT_EQ(odd.Of("Jump"), (ControlPlacement{{0, 10}, TouchLayout::kMaxScale, TouchLayout::kMinOpacity}));
    EXPECT_EQ(odd.Of("Crouch"), ControlPlacement{});
}

// The real display, on the screens of a wide phone and of a 16:9 window.
class LevelHudLayoutTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static const bool registered = [] {
            sf::RegisterUiComponents();
            sf::l10n::RegisterL10nComponents();
            sf::touch::RegisterTouchComponents();
            RegisterHudComponents();
            RegisterMenusComponents();
            return true;
        }();
        (void)registered;
        sf::Prefs::Open(data.path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        sf::Prefs::Close();
        sf::UiScreen::SetSize(sf::UiScreen::kReferenceWidth, sf::UiScreen::kReferenceHeight);
    }
    TouchLayoutApplier* Build() {
        auto prefab = sf::Resources::Load<sf::Prefab>("UIInterface/HUD/LevelHud");
        EXPECT_TRUE(prefab);
        hud = sf::Instantiate(*prefab);
        Frames(2);
        return TouchLayoutApplier::Current();
    }
    // Every control inside the canvas, and no two buttons or sticks overlapping.
    void ExpectOnScreenAndApart(const TouchLayoutApplier& applier, const std::string& when) {
        const sf::Vector2 canvas = sf::UiScreen::CanvasSize();
        for (size_t i = 0; i < applier.controls.size(); ++i) {
            const sf::UiRect r = applier.RectOf(applier.controls[i]);
            ASSERT_GT(r.Width(), 0) << applier.controls[i];
            EXPECT_TRUE(r.min.x >= -0.01f && r.min.y >= -0.01f && r.max.x <= canvas.x + 0.01f &&
                        r.max.y <= canvas.y + 0.01f)
                << when << ": " << applier.controls[i] << " leaves the screen";
            if (applier.controls[i] == "LookPad") continue;
            for (size_t k = i + 1; k < applier.controls.size(); ++k) {
                if (applier.controls[k] == "LookPad") continue;
                EXPECT_FALSE(TouchLayoutFit::Overlap(r, applier.RectOf(applier.controls[k])))
                    << when << ": " << applier.controls[i] << " on " << applier.controls[k];
            }
        }
    }

    sftest::TempDir data;
    sf::GameObject* hud = nullptr;
};

TEST_F(LevelHudLayoutTest, TheDefaultAndACrampedLayoutFitWidePhonesAndWindowsAlike) {
    // Cramped on purpose: the fire button dropped on the jump button, the walk stick at its
    // largest pushed past the right edge, the weapon button off the top.
    TouchLayout cramped;
    cramped.placements["Attack"] = {{100, 180}, 1.3f, 1.0f};
    cramped.placements["WalkController"] = {{1500, 0}, TouchLayout::kMaxScale, 0.6f};
    cramped.placements["SetNextWeapon"] = {{0, 300}, 1.0f, 1.0f};
    for (const bool arranged : {false, true}) {
        if (arranged) cramped.Save();
        for (const sf::Vector2 screen : {sf::Vector2(2400, 1080), sf::Vector2(1280, 720), sf::Vector2(1080 * 20 / 9, 1080)}) {
            sf::UiScreen::SetSize(screen.x, screen.y);
            TouchLayoutApplier* applier = Build();
            ASSERT_NE(applier, nullptr);
            ExpectOnScreenAndApart(*applier, (arranged ? "arranged " : "default ") + std::to_string(int(screen.x)));
            sf::Destroy(hud);
            Frames(1);
        }
    }
}

TEST_F(LevelHudLayoutTest, AResizedWindowRefitsFromThePlayersLayout) {
    TouchLayout layout;
    // Far to the left: free on a wide screen, on the walk stick's place on a 16:9 one.
    layout.placements["Attack"] = {{-1000, 0}, 1.0f, 0.5f};
    layout.Save();
    sf::UiScreen::SetSize(2400, 1080);
    TouchLayoutApplier* applier = Build();
    ASSERT_NE(applier, nullptr);
    sf::Transform* attack = GameUtility::FindDeepChild(&hud->transform(), "Attack");
    EXPECT_FLOAT_EQ(attack->gameObject()->GetComponent<sf::CanvasGroup>()->alpha, 0.5f);
    sf::UiScreen::SetSize(1280, 720);
    Frames(1);
    ExpectOnScreenAndApart(*applier, "after the resize");
    // Back to the wide screen, the fire button is where the player put it, not where the
    // narrow screen pushed it.
    sf::UiScreen::SetSize(2400, 1080);
    Frames(1);
    const float canvasWidth = sf::UiScreen::CanvasSize().x;
    EXPECT_NEAR(applier->RectOf("Attack").Center().x, canvasWidth - 185 - 1000, 0.5f);
    ExpectOnScreenAndApart(*applier, "wide again");
}

// In the layout mode one finger drags a control and a second pinches it; the new size is kept.
TEST_F(LevelHudLayoutTest, TwoFingersPinchTheSelectedControlLargerAndOneDragsIt) {
    TouchLayoutApplier* applier = Build();
    ASSERT_NE(applier, nullptr);
    GameUtility::FindDeepChild(&hud->transform(), "TouchLayoutMode")->gameObject()->SetActive(true);
    Frames(1);
    // Default screen: screen points are canvas points. The walk stick is 300 wide around (210, 290).
    auto finger = [&](int id, sf::TouchPhase phase, sf::Vector2 at) {
        sf::Input::InjectTouch(id, phase, at);
        Frames(1);
    };
    finger(0, sf::TouchPhase::Began, {210, 290});
    finger(1, sf::TouchPhase::Began, {410, 290});  // 200 apart
    for (float x = 430; x <= 510; x += 20) finger(1, sf::TouchPhase::Moved, {x, 290});  // 300 apart
    finger(1, sf::TouchPhase::Ended, {510, 290});
    EXPECT_NEAR(applier->RectOf("WalkController").Width(), 450.0f, 1.0f);
    // The finger left drags on.
    for (float y = 300; y <= 340; y += 10) finger(0, sf::TouchPhase::Moved, {210, y});
    finger(0, sf::TouchPhase::Ended, {210, 340});
    EXPECT_NEAR(applier->RectOf("WalkController").Center().y, 340.0f, 1.0f);
    const TouchLayout stored = TouchLayout::Load();
    EXPECT_NEAR(stored.Of("WalkController").scale, 1.5f, 0.01f);
    EXPECT_NEAR(stored.Of("WalkController").offset.y, 50.0f, 1.0f);
}

// The controls panel's key list: a row waits for the next key, which becomes the action's and is
// stored; the key's old action takes the row's old key; Escape keeps what was bound.
TEST_F(LevelHudLayoutTest, AKeyRowBindsTheNextKeyPressedAndEscapeKeepsTheOldOne) {
    sf::fps::KeyBindings::ResetAll();
    Build();
    GameUtility::FindDeepChild(&hud->transform(), "Panel_Controls")->gameObject()->SetActive(true);
    Frames(1);
    auto keyShown = [](const char* row) {
        return sf::UiDriver::FindObject(std::string(row) + "/Text_Key")->GetComponent<sf::Text>()->GetText();
    };
    EXPECT_EQ(keyShown("Key_Reload"), "r");
    ASSERT_TRUE(sf::UiDriver::Press("Key_Reload"));
    Frames(2);
    EXPECT_EQ(keyShown("Key_Reload"), KeyBindingButton::kWaitingText);
    sf::Input::InjectKey("e", true);
    Frames(1);
    sf::Input::InjectKey("e", false);
    Frames(1);
    EXPECT_EQ(sf::fps::KeyBindings::KeyOf(sf::fps::buttons::kReload), "e");
    EXPECT_EQ(keyShown("Key_Reload"), "e");
    EXPECT_EQ(keyShown("Key_SetNextWeapon"), "r") << "the next weapon took reload's old key";
    EXPECT_EQ(sf::Prefs::GetString(std::string(KeyBindingStore::kKeyPrefix) + "Reload"), "e");

    ASSERT_TRUE(sf::UiDriver::Press("Key_Jump"));
    Frames(2);
    sf::Input::InjectKey(sf::keys::kEscape, true);
    Frames(1);
    sf::Input::InjectKey(sf::keys::kEscape, false);
    Frames(1);
    EXPECT_EQ(keyShown("Key_Jump"), "space");
    sf::fps::KeyBindings::ResetAll();
}

// The aim assist asks the display whether its enemy label tracks an enemy under the cross-hair.
TEST_F(LevelHudLayoutTest, TheAimAssistSeesWhatTheEnemyLabelTracks) {
    Build();
    ASSERT_TRUE(AimSettings::enemyUnderCrossHair);
    auto* tips = sf::Engine::Get().FindObjectOfType<NameTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(AimSettings::enemyUnderCrossHair());
    sf::GameObject* enemy = sf::CreateObject("Enemy");
    tips->trackedEnemy = &enemy->transform();
    EXPECT_TRUE(AimSettings::enemyUnderCrossHair());
}

}  // namespace
