// Toggles and their groups, sliders, input fields.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/engine/ui/UiInput.h"

namespace {
using sf::Vector2;

// Drives toggles, sliders and input fields through simulated touches and keys or direct setter
// calls, then compares their state with what their listeners reported. Each fixture builds its
// control on a canvas and appends every callback value to a vector, so a test can check the order
// of notifications as well as the outcome. Simulated input is queued, so a test runs a frame or a
// flush before looking at the result. Setters take effect at once and need neither.
class ToggleGroupTest : public uitest::UiTest {
protected:
    // Called by each test rather than from SetUp, because the switch-off rule has to be set before
    // the group starts in the frame run at the end. The listeners are attached before that frame,
    // so a toggle switched on by the group itself is recorded too.
    void Build(bool allowSwitchOff) {
        sf::GameObject* canvas = MakeCanvas("Canvas");
        group = canvas->AddComponent<sf::ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab" + std::to_string(i);
            // Centres at x 100, 300 and 500 with a width of 100 leave gaps between the boxes, so a
            // press hits one toggle only.
            auto* t = MakeBox(name, canvas, {100.0f + 200.0f * i, 100}, {100, 100})->AddComponent<sf::Toggle>();
            t->SetGroup(group);
            t->onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
        Frames(1);  // the group starts
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (auto* t : toggles) s.push_back(t->isOn());
        return s;
    }
    void Click(const std::string& name) {
        sf::UiDriver::Press(name);
        Frames(1);
    }
    sf::ToggleGroup* group = nullptr;
    std::vector<sf::Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleGroupTest, OnlyOneIsOnAndTheLastCannotBeSwitchedOff) {
    Build(false);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));  // the group switched the first on
    changes.clear();
    Click("Tab2");
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The toggle losing its place reports before the one taking it, so a listener never hears of
    // two being on.
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab0-", "Tab2+"}));
    changes.clear();
    Click("Tab2");  // clicking the one that is on leaves it on, and nothing changes
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(changes.empty());
    // Setting a toggle from code follows the same one-at-a-time rule as a click, and without
    // waiting for a frame.
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
}

TEST_F(ToggleGroupTest, AllowSwitchOffLetsTheLastOneGoOff) {
    Build(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    Click("Tab1");
    Click("Tab1");
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // The list was not cleared after Build, so this also shows that a group allowing switch-off
    // turned nothing on at the start.
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab1+", "Tab1-"}));
}

class SliderTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before a canvas is made on it.
        UiTest::SetUp();
        sf::GameObject* canvas = MakeCanvas("Canvas");
        slider = MakeBox("Slider", canvas, {400, 300}, {200, 20})->AddComponent<sf::Slider>();  // x 300..500
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    sf::Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, ClampsToItsRangeAndRoundsWholeNumbers) {
    slider->SetRange(0, 10);
    struct Case {
        bool whole;
        float in, out;
    };
    const Case cases[] = {{false, -3, 0}, {false, 12, 10}, {false, 2.4f, 2.4f}, {true, 2.4f, 2}, {true, 2.6f, 3}, {true, 11, 10}};
    for (const Case& c : cases) {
        // The rounding mode is set before the value, so each row is judged under its own mode: 2.6
        // becomes 3 when whole, and 11 is held at 10.
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.out) << c.in << (c.whole ? " whole" : "");
    }
    // The cases above reported their own changes. The last of them left the slider at 10, which
    // the next call relies on.
    values.clear();
    slider->SetValue(10);  // already there: no change reported
    slider->SetValueWithoutNotify(4);
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST_F(SliderTest, DraggingSetsTheValueFromTheFingerAndMovesTheFill) {
    // The slider shows its value by moving the fill's right anchor, so the fill needs no size of
    // its own.
    auto* fill = sf::CreateObject("Fill", slider->transform())->AddComponent<sf::RectTransform>();
    slider->fillRect = fill;
    sf::UiDriver::Drag(Screen({350, 300}), Screen({900, 300}), 3);  // far past the right end
    sf::UiDriver::Flush();
    ASSERT_FALSE(values.empty());
    // The slider spans x 300 to 500 and its range is 0 to 1, so a press at 350 gives 50 / 200 =
    // 0.25 before any movement.
    EXPECT_NEAR(values.front(), 0.25f, 1e-4f);  // the press itself sets the value
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
    slider->SetValue(0.5f);
    // The fill follows a value set from code at once, with no frame in between.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.5f);
}

class InputFieldTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        sf::GameObject* canvas = MakeCanvas("Canvas");
        sf::GameObject* o = MakeBox("NameInput", canvas, {400, 300}, {300, 60});
        // The label is never assigned to the field, yet the tests expect it to mirror the text:
        // the field finds it among its children.
        label = sf::CreateObject("Text", &o->transform())->AddComponent<sf::Text>();
        // Covers x 950 to 1050, well clear of the field's 250 to 550, so a press here is a touch
        // outside the field.
        MakeBox("Elsewhere", canvas, {1000, 600}, {100, 100});
        field = o->AddComponent<sf::InputField>();
        field->SetCharacterLimit(5);
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        Frames(1);
    }
    sf::InputField* field = nullptr;
    sf::Text* label = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingPastTheLimitKeepsTheFirstCharacters) {
    sf::UiDriver::Type("abc");  // not focused yet: ignored
    sf::UiDriver::Press("NameInput");
    sf::UiDriver::Type("ab玩家cdef");
    Frames(1);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "ab玩家c");  // five characters, not five bytes
    // One report for each accepted character. The d, e and f beyond the limit are dropped without
    // a report.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "ab玩", "ab玩家", "ab玩家c"}));
    EXPECT_EQ(label->text, "ab玩家c");
    sf::UiInput::KeyDown(sf::UiKey::Backspace);
    Frames(1);
    EXPECT_EQ(field->text(), "ab玩家");
    // Text set from code is cut to the same limit: ten digits become five.
    field->SetText("0123456789");
    EXPECT_EQ(field->text(), "01234");
}

TEST_F(InputFieldTest, ReturnOrATouchElsewhereEndsTheEdit) {
    sf::UiDriver::Press("NameInput");
    // The true argument ends the typing with Return, which closes the edit.
    sf::UiDriver::Type("Bob", true);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Bob"}));
    sf::UiDriver::Press("NameInput");
    // Focusing the field again keeps its text and types at the end, so Bob becomes Bob!.
    sf::UiDriver::Type("!");
    sf::UiDriver::Press("Elsewhere");
    // The press on the other box has already ended the edit in queue order, so this character goes
    // nowhere.
    sf::UiDriver::Type("?");
    Frames(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"Bob", "Bob!"}));
    EXPECT_EQ(field->text(), "Bob!");
}

}  // namespace
