// The level's touch-control glue driven like a finger through the interface's pointer path:
// buttons answering the player's input by name, the fire finger aiming through the look pad,
// and the sensitivity slider reaching the player's look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/LookController.h"
#include "game/combat/MobileInputAdditions.h"
#include "game/combat/SensivitySlider.h"
#include "game/combat/TouchButton.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/session/GameManager.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/engine/ui/UiInput.h"
#include "platform/engine/ui/UiScreen.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/MobileInput.h"
#include "platform/touch/TouchLookPad.h"
#include "support/TouchScene.h"
#include "support/EngineFixture.h"

namespace {

using sf::Vector2;
using sf::fps::MobileInput;

using Probe = sftest::ButtonProbe;

// Lays out touch controls on a canvas, sends pointer events to them, steps frames and then checks
// what the player's input tables and look axes answer. The pointer events only take full effect as
// frames run, so most checks come after a call to Frames. The input tables, the event dispatcher
// and the archive are reached through static calls and outlive a single test, which is why the
// fixture installs and clears them around each one. The sensitivity tests build on the same
// fixture but drive the slider directly instead of by finger.
class TouchGlueTest : public sftest::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        sf::Prefs::Open(data.path());
        MobileInputAdditions::Install();
    }
    // The scene goes first, while the input hooks and the preferences are still there for
    // components that are shutting down. The dispatcher is cleared because listeners may hold a
    // pointer to this fixture.
    void TearDown() override {
        TouchScene::TearDown();
        MobileInputAdditions::Uninstall();
        EventDispatcher::GetInstance().GetEventManagerInstance().Clear();
        sf::Prefs::Close();
    }

    // No input name is set here, so the object's name is all that the button has to go by.
    TouchButton* Button(const std::string& name, Vector2 center) {
        return Box(name, center, {120, 120})->AddComponent<TouchButton>();
    }
    // The right half of the screen as the level's look pad, known to the level manager.
    sf::touch::TouchLookPad* LookPad() {
        // Covers x from 666.5 to 1333.5 over the full height of 750, so a fire button at (1100,
        // 200) lies on top of it.
        sf::GameObject* pad = Box("LookPad", {1000, 375}, {667, 750});
        auto* look = pad->AddComponent<sf::touch::TouchLookPad>();
        look->enableSwipeOut = true;
        pad->AddComponent<LookController>();
        auto* manager = sf::CreateObject("LevelSystems")->AddComponent<GameManager>();
        manager->_lookPad = pad;
        return look;
    }
    // Boxes are placed in canvas points but UiInput and Move take screen points, so positions must
    // be converted first.
    static Vector2 Screen(Vector2 canvasPoint) { return sf::UiScreen::CanvasToScreen(canvasPoint); }

    sftest::TempDir data;
};

TEST_F(TouchGlueTest, AButtonAnswersItsOwnNameDownHeldUpOneUpdateEach) {
    TouchButton* reload = Button("Reload", {1100, 500});
    Probe* probe = Watch("Reload");
    Probe* other = Watch("Jump");
    Frames(1);
    ASSERT_TRUE(sf::UiDriver::Down("Reload"));
    Frames(3);
    ASSERT_TRUE(sf::UiDriver::Up("Reload"));
    Frames(2);
    // One entry per frame: one before the touch, three with the finger down, two after it lifts.
    // Down and up each last a single update, and held starts only on the update after down.
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"---", "D--", "-H-", "-H-", "--U", "---"}));
    EXPECT_EQ(other->frames, std::vector<std::string>(6, "---")) << "a button answers only its own name";

    reload->SetEnabled(false);
    EXPECT_EQ(MobileInput::HeldButtons().ChainLength("Reload"), 0u) << "a disabled button leaves the tables";
    EXPECT_EQ(MobileInput::DownButtons().ChainLength("Reload"), 0u);
    reload->SetEnabled(true);
    // A length of 2 would mean that disabling had left an old entry behind or that enabling had
    // added the button twice.
    EXPECT_EQ(MobileInput::UpButtons().ChainLength("Reload"), 1u) << "enabled again, it answers once";
}

TEST_F(TouchGlueTest, AButtonWithNoInputNameTakesNoPlaceInTheTables) {
    Button("Grenade", {1100, 500});
    EXPECT_FALSE(MobileInput::HeldButtons().Has("Grenade"));
    // Nor may a nameless button end up under another input's name; no other button exists in this
    // scene, so the chain must be empty.
    EXPECT_EQ(MobileInput::HeldButtons().ChainLength("Attack"), 0u);
}

TEST_F(TouchGlueTest, TheFireFingerAimsAndKeepsFiringWhenItSlidesOffTheButton) {
    sf::touch::TouchLookPad* pad = LookPad();
    TouchButton* attack = Button("Attack", {1100, 200});
    attack->enableSwipeOut = true;
    Frames(1);
    ASSERT_TRUE(sf::UiDriver::Down("Attack"));
    Frames(2);
    ASSERT_TRUE(attack->isOnPress);
    EXPECT_TRUE(pad->IsTouched()) << "the touch on the fire button went to the look pad too";

    // The button spans x 1040 to 1160, so x = 900 is well off it but still on the look pad. The
    // finger travels 200 left and 60 up, hence a negative Mouse X and a positive Mouse Y.
    sf::UiDriver::Move(Screen({900, 260}));  // left and up, off the button
    Frames(1);
    EXPECT_LT(MobileInput::LookAxes().Read("Mouse X"), 0.0f);
    EXPECT_GT(MobileInput::LookAxes().Read("Mouse Y"), 0.0f);
    EXPECT_TRUE(MobileInput::HeldButtons().Ask("Attack", true)) << "sliding off a held fire button keeps it held";

    // The finger lifts away from the button, so the button has to learn of the release without
    // being under the pointer.
    sf::UiInput::PointerUp(0, Screen({900, 260}));
    Frames(2);
    EXPECT_FALSE(attack->isOnTouch);
    EXPECT_FALSE(pad->IsTouched()) << "lifting the finger ends the look pad's touch as well";
    EXPECT_EQ(MobileInput::LookAxes().Read("Mouse X"), 0.0f);
}

TEST_F(TouchGlueTest, WithoutALevelManagerTheButtonStillWorks) {
    TouchButton* jump = Button("Jump", {1100, 200});
    Frames(1);
    // Down and up both arrive before the next update, so no frame sees the button held; the
    // release must not be lost.
    sf::UiDriver::Press("Jump");
    Frames(1);
    EXPECT_EQ(jump->axisState, sf::touch::AxisState::Up) << "pressed and released within the frame";
}

class SensitivityTest : public TouchGlueTest {
protected:
    void SetUp() override {
        TouchGlueTest::SetUp();
        sf::GameObject* panel = Box("Setting", {667, 375}, {600, 300});
        auto* sliderObject = Box("Slider", {0, 0}, {400, 40}, panel);
        slider = sliderObject->AddComponent<sf::Slider>();
        text = Box("Text_SetValue", {0, -80}, {200, 40}, panel)->AddComponent<sf::Text>();
        // Switched off before the component is added, so that each test decides when the panel
        // opens and what the archive holds by then.
        panel->SetActive(false);
        this->panel = panel->AddComponent<SensivitySlider>();
        // Keeps each announced value in order, so tests can check both the number sent and how
        // many times it was sent.
        EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
            EventStringEnum::OnSensitivityValueChanged,
            EventCallback<float>(this, "record", [this](float v) { sent.push_back(v); }));
    }
    sf::Slider* slider = nullptr;
    sf::Text* text = nullptr;
    SensivitySlider* panel = nullptr;
    std::vector<float> sent;
};

// The floor applies only to what is sent: 0.04 goes out as 0.05 but shows as 4 and is stored as
// 0.04. The percentage is cut, not rounded, so 0.999 shows 99.
TEST_F(SensitivityTest, TheSliderSendsAtLeastAFloorShowsTruncatedPercentAndStoresTheRawValue) {
    struct Case {
        float value;
        float sentValue;
        const char* shown;
    };
    panel->gameObject()->SetActive(true);
    for (const Case& c : {Case{0.0f, 0.05f, "0"}, Case{0.999f, 0.999f, "99"}, Case{0.2f, 0.2f, "20"},
                          Case{0.04f, 0.05f, "4"}}) {
        // Drops what opening the panel or the case before announced, so the count of one belongs
        // to this call alone.
        sent.clear();
        panel->OnSliderValueChanged(c.value);
        ASSERT_EQ(sent.size(), 1u) << c.value;
        EXPECT_FLOAT_EQ(sent[0], c.sentValue) << c.value;
        EXPECT_EQ(text->GetText(), c.shown) << c.value;
        EXPECT_FLOAT_EQ(ArchiveData::GetInstance().GetSensivityValue(), c.value) << "the archive keeps the raw value";
    }
}

TEST_F(SensitivityTest, OpeningThePanelShowsTheStoredValueAndThePlayerTurnsAtTheFloorAtZero) {
    // Has to be stored before the player is created, because the player takes its first
    // sensitivity from the archive.
    ArchiveData::GetInstance().SetSensivityValue(0.0f);
    sf::GameObject* player = sf::CreateObject("Player");
    auto* body = player->AddComponent<sf::fps::FirstPersonController>();
    player->AddComponent<MobileInput>();
    // The stored value arrives without the floor, which comes only with an announcement from the
    // slider.
    EXPECT_FLOAT_EQ(body->Sensitivity().x, 0.0f) << "the player starts with the stored value";

    // Moves the slider away from 0 silently, so that opening the panel has a real change, 0.5 to
    // 0, to announce.
    slider->SetValueWithoutNotify(0.5f);
    panel->gameObject()->SetActive(true);  // the slider moves to the stored 0 and announces it
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_FLOAT_EQ(body->Sensitivity().x, 0.05f);
    EXPECT_FLOAT_EQ(body->Sensitivity().y, 0.05f);
    EXPECT_FLOAT_EQ(ArchiveData::GetInstance().GetSensivityValue(), 0.0f);

    player->SetActive(false);
    sent.clear();
    slider->SetValue(0.7f);
    EXPECT_FLOAT_EQ(body->Sensitivity().x, 0.05f) << "a disabled input no longer listens";
    // The value did go out once, so the player stayed at 0.05 because it had stopped listening,
    // not because nothing was sent.
    EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
