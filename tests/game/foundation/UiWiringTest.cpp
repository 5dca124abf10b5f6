// Button, toggle and pointer wiring (EventTriggerListener) and the child setters (CommonUtils).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/foundation/CommonUtils.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/SceneAudioTest.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace {

// Adds an object maker and a click counter to the audio fixture. The audio manager is not created
// by default: a test that counts sounds must call CreateAudio first, because EffectsPlayed goes
// through AudioManager::instance.
class UiWiringTest : public sftest::SceneAudioTest {
protected:
    sf::GameObject* Make(const std::string& name, sf::GameObject* parent = nullptr) {
        return sf::CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    int clicks = 0;
};

TEST_F(UiWiringTest, ClickHandlersAccumulateAndPlayTheButtonSoundWhenAsked) {
    CreateAudio();
    auto* button = Make("Button")->AddComponent<sf::Button>();
    EventTriggerListener::OnClickAddListener(button, [this] { ++clicks; });
    EventTriggerListener::OnClickAddListener(button, [this] { ++clicks; });
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(EffectsPlayed(), 1);  // the same sound twice at once sounds once

    Frames(30);  // past the sound's repeat window
    auto* quiet = Make("Quiet")->AddComponent<sf::Button>();
    // The false turns the sound off for this handler. Since the repeat window has passed, the
    // unchanged count is due to this argument and not to the suppression of a repeated sound.
    EventTriggerListener::OnClickAddListener(quiet, [this] { ++clicks; }, false);
    quiet->onClick.Invoke();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(EffectsPlayed(), 1);

    EventTriggerListener::OnClickAddListener(nullptr, [this] { ++clicks; });  // no button: nothing
}

TEST_F(UiWiringTest, ExtraValuesAreCapturedAtRegistration) {
    auto* button = Make("Button")->AddComponent<sf::Button>();
    std::vector<std::string> got;
    // A click brings no values of its own, so 7 and "level" are stored with the handler and handed
    // over on each click. The closing false leaves out the sound, as this test creates no audio
    // manager.
    EventTriggerListener::OnClickAddListener<int, std::string>(
        button, [&](int n, std::string s) { got.push_back(s + std::to_string(n)); }, 7, "level", false);
    button->onClick.Invoke();
    EXPECT_EQ(got, std::vector<std::string>{"level7"});
}

TEST_F(UiWiringTest, ToggleHandlersGetTheNewValueAfterTheSound) {
    CreateAudio();
    auto* toggle = Make("Toggle")->AddComponent<sf::Toggle>();
    std::vector<std::pair<bool, int>> got;  // value, sounds played before the handler ran
    // The handler notes the sound count at the moment it runs. The pair {true, 1} means that the
    // sound came first; a handler run before it would note 0.
    EventTriggerListener::OnToggleValueChangedListener(toggle, [&](bool on) { got.emplace_back(on, EffectsPlayed()); });
    toggle->SetIsOn(true);
    EXPECT_EQ(got, (std::vector<std::pair<bool, int>>{{true, 1}}));
}

TEST_F(UiWiringTest, PointerEntriesAndTheRelay) {
    sf::GameObject* go = Make("Panel");
    std::vector<std::string> got;
    EventTriggerListener::AddEventListener<std::string>(sf::EventTriggerType::PointerDown, go,
                                                        [&](std::string s) { got.push_back(s); }, "down");
    // Nothing put an EventTrigger on the panel beforehand, so the registration itself must have
    // added it.
    auto* trigger = go->GetComponent<sf::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    sf::PointerEventData data;
    trigger->OnPointerDown(data);
    trigger->OnPointerUp(data);  // no entry for up
    EXPECT_EQ(got, std::vector<std::string>{"down"});

    EventTriggerListener* relay = EventTriggerListener::Get(go);
    EXPECT_EQ(EventTriggerListener::Get(go), relay);  // one relay per object
    relay->pos = 4;
    // The relay passes its own object and its pos, which gives "Panel" and 4 here.
    relay->onClick = [&](sf::GameObject* o, int pos) { got.push_back(o->Name() + std::to_string(pos)); };
    relay->OnPointerClick(data);
    relay->OnPointerEnter(data);  // not set: nothing
    EXPECT_EQ(got, (std::vector<std::string>{"down", "Panel4"}));
}

TEST_F(UiWiringTest, ButtonCallBackByChildPathIsRegisteredExactlyOnce) {
    sf::GameObject* window = Make("Window");
    auto* button = Make("Button_Ok", Make("Bottom", window))->AddComponent<sf::Button>();
    // Both rounds pass the same target and the name "OnOk", so they count as one callback although
    // each builds a new lambda. Were they added up as OnClickAddListener does, one click would
    // count as 2.
    for (int i = 0; i < 2; ++i)
        CommonUtils::SetChildButtonCallBack(window, "Bottom/Button_Ok", this, "OnOk", [this] { ++clicks; });
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWiringTest, ChildSettersWorkByPathAndSkipWhatIsMissing) {
    sf::GameObject* window = Make("Window");
    auto* name = Make("Name", Make("NameBg", window))->AddComponent<sf::Text>();
    sf::GameObject* row = Make("Row", window);
    auto* slider = Make("Slider", row)->AddComponent<sf::Slider>();
    auto* buy = Make("Buy", window)->AddComponent<sf::Button>();

    CommonUtils::SetChildText(window, "NameBg/Name", "Ace");
    // The path names Row, but the slider sits on its child, so this setter also has to look below
    // the named object.
    CommonUtils::SetChildSliderValue(window, "Row", 0.25f);
    // For a button, active means interactable, which is what the check below reads.
    CommonUtils::SetChildButtonActive(window, "Buy", false);
    CommonUtils::SetChildActive(window, "Row", false);
    EXPECT_EQ(name->text, "Ace");
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FALSE(buy->interactable);
    EXPECT_FALSE(row->ActiveSelf());

    // Four ways to miss: no such child, no window, a child without a text, and a child without a
    // raw image. Each call must return quietly and leave the name as it was.
    CommonUtils::SetChildText(window, "NameBg/Missing", "x");
    CommonUtils::SetChildText(nullptr, "NameBg/Name", "x");
    CommonUtils::SetChildText(window, "Buy", "x");  // no text there
    CommonUtils::SetChildRawImage(window, "NameBg", nullptr);
    EXPECT_EQ(name->text, "Ace");
}

// An anchored position is measured from the anchors and pivot inside the parent, so (30, -40)
// means the same place only if all of these are taken over together. The target starts without a
// parent and must end up under the source's.
TEST_F(UiWiringTest, CopyRectTakesParentPlaceAnchorsAndPivot) {
    sf::GameObject* slotParent = Make("Area");
    auto* from = Make("Slot", slotParent)->AddComponent<sf::RectTransform>();
    from->anchorMin = {0, 1};
    from->anchorMax = {0, 1};
    from->pivot = {0, 1};
    from->SetAnchoredPosition({30, -40});
    auto* to = Make("Ad")->AddComponent<sf::RectTransform>();
    CommonUtils::CopyRectTransfrom(from, to);
    EXPECT_EQ(to->transform()->Parent(), &slotParent->transform());
    EXPECT_EQ(to->anchoredPosition(), sf::Vector2(30, -40));
    EXPECT_EQ(to->anchorMin, sf::Vector2(0, 1));
    EXPECT_EQ(to->pivot, sf::Vector2(0, 1));
}

}  // namespace
