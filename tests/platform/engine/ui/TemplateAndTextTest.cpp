// Interface objects built from templates, text measuring, and the debugging dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/engine/ui/UiDriver.h"

namespace {
using nlohmann::json;

// Builds interface objects from JSON nodes and reads their component fields back, then checks text
// measuring, best-fit sizing and the path listing of visible texts. A template goes through
// InstantiateNode after the UI component types are registered, and the tests reach the built
// objects by child path from the returned root. The text tests make their labels in code and share
// one measuring hook, which belongs to sf::Text as a class rather than to a single label.
class UiTemplateTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        sf::RegisterUiComponents();
    }
};

TEST_F(UiTemplateTest, FieldsReachTheComponentsAndPathsResolve) {
    // Both toggles name their group by the string "Modes", which is a sibling object, so the
    // lookup has to leave the toggle's own subtree.
    const json node = json::parse(R"({
      "name": "SettingCanvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 7}],
      "children": [
        {"name": "Modes", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup"}]},
        {"name": "Easy", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [10, 20], "sizeDelta": [200, 50]},
          {"type": "Image", "color": [1, 0, 0, 0.5]},
          {"type": "Toggle", "isOn": true, "group": "Modes"}]},
        {"name": "Hard", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [300, 20], "sizeDelta": [200, 50]},
          {"type": "Image"}, {"type": "Toggle", "group": "Modes"}]},
        {"name": "Volume", "components": [{"type": "RectTransform"},
          {"type": "Slider", "minValue": 1, "maxValue": 5, "value": 9, "wholeNumbers": true, "interactable": false}]},
        {"name": "Grid", "components": [{"type": "RectTransform"},
          {"type": "GridLayoutGroup", "cellSize": [64, 32], "spacing": [4, 2], "constraint": "FixedColumnCount", "constraintCount": 5}]},
        {"name": "Title", "components": [{"type": "RectTransform"},
          {"type": "Text", "text": "设置", "fontSize": 30, "alignment": "MiddleCenter", "shadow": true}]}
      ]})");
    sf::GameObject* root = sf::InstantiateNode(node);
    ASSERT_NE(root, nullptr);
    Frames(1);
    EXPECT_EQ(root->GetComponent<sf::Canvas>()->sortingOrder, 7);

    auto* easy = root->transform().Find("Easy")->gameObject();
    auto* rt = easy->GetComponent<sf::RectTransform>();
    // Anchors and pivot all sit at the lower left, so anchoredPosition is the box's own lower-left
    // corner and the far corner is 10 + 200 by 20 + 50.
    EXPECT_EQ(rt->WorldRect().min, sf::Vector2(10, 20));
    EXPECT_EQ(rt->WorldRect().max, sf::Vector2(210, 70));
    EXPECT_FLOAT_EQ(easy->GetComponent<sf::Image>()->color.a, 0.5f);

    auto* group = root->transform().Find("Modes")->gameObject()->GetComponent<sf::ToggleGroup>();
    auto* hard = root->transform().Find("Hard")->gameObject()->GetComponent<sf::Toggle>();
    EXPECT_EQ(easy->GetComponent<sf::Toggle>()->group(), group);
    // Easy starts on and Hard off, so one press has to change both: Hard turns on and the shared
    // group turns Easy off.
    sf::UiDriver::Press("Hard");
    Frames(1);
    EXPECT_TRUE(hard->isOn());
    EXPECT_FALSE(easy->GetComponent<sf::Toggle>()->isOn());

    auto* slider = root->transform().Find("Volume")->gameObject()->GetComponent<sf::Slider>();
    // The template asks for 9 in a range of 1 to 5, so the value is held at the maximum; 5 is
    // already whole.
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_FALSE(slider->interactable);
    auto* grid = root->transform().Find("Grid")->gameObject()->GetComponent<sf::GridLayoutGroup>();
    EXPECT_EQ(grid->constraint, sf::GridConstraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 5);
    EXPECT_EQ(grid->spacing, sf::Vector2(4, 2));
    auto* title = root->transform().Find("Title")->gameObject()->GetComponent<sf::Text>();
    EXPECT_EQ(title->alignment, sf::TextAnchor::MiddleCenter);
    EXPECT_EQ(title->fontSize, 30);
    EXPECT_TRUE(title->shadow);
}

// A template's "type" names the component; the picture's own kind must not be read from it.
TEST_F(UiTemplateTest, AnImageKindComesFromItsOwnKey) {
    sf::log::Capture capture;
    sf::GameObject* plain = sf::InstantiateNode(json::parse(R"({"components":[{"type":"Image"}]})"));
    sf::GameObject* bar = sf::InstantiateNode(
        json::parse(R"({"components":[{"type":"Image","imageType":"Filled","fillAmount":0.25}]})"));
    EXPECT_EQ(plain->GetComponent<sf::Image>()->type, sf::ImageType::Simple);
    EXPECT_EQ(bar->GetComponent<sf::Image>()->type, sf::ImageType::Filled);
    // front() needs a non-empty list; gtest evaluates the streamed part only when the check fails,
    // and then there is a line to show.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

class TextTest : public uitest::UiTest {
protected:
    void TearDown() override {
        // A hook left in place would go on measuring for later tests, while the first text test
        // needs the built-in estimate when it starts.
        sf::Text::SetMeasureHook({});
        UiTest::TearDown();
    }
};

TEST_F(TextTest, WideCharactersMeasureWiderAndTheHookReplacesTheEstimate) {
    sf::GameObject* canvas = MakeCanvas("Canvas");
    auto* text = sf::CreateObject("Label", &canvas->transform())->AddComponent<sf::Text>();
    text->fontSize = 20;
    text->text = "abcd";
    const float latin = text->preferredWidth();
    const float oneLine = text->preferredHeight();
    text->text = "设置设置";
    const float chinese = text->preferredWidth();
    EXPECT_GT(latin, 0);
    // Both strings have four characters at the same font size, so the ratio compares the width of
    // single characters.
    EXPECT_GT(chinese, latin * 1.5f);
    text->text = "ab\nabcd";  // the widest line counts; two lines tall
    EXPECT_FLOAT_EQ(text->preferredWidth(), latin);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * oneLine);

    sf::Text::SetMeasureHook([](std::string_view line, int size) { return static_cast<float>(line.size() * size); });
    // The hook gets one line at a time: "ab" gives 2 x 20 = 40, "abcd" gives 4 x 20 = 80, and the
    // wider wins. The whole string with its line break would give 7 x 20 = 140.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 80);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    sf::GameObject* canvas = MakeCanvas("Canvas");
    sf::GameObject* o = sf::CreateObject("Label", &canvas->transform());
    o->AddComponent<sf::RectTransform>()->sizeDelta = {100, 100};
    auto* text = o->AddComponent<sf::Text>();
    sf::Text::SetMeasureHook([](std::string_view line, int size) { return static_cast<float>(line.size() * size); });
    text->text = "abcd";
    text->bestFit = true;
    text->minSize = 10;
    text->maxSize = 40;
    // An exact fit counts as fitting; size 26 would need 104 of the 100 available.
    EXPECT_EQ(text->ResolvedFontSize(), 25);  // 4 x 25 = 100 wide
    text->text = std::string(40, 'x');
    // Even at size 10 the line is 400 wide, yet minSize is a floor and the size goes no lower.
    EXPECT_EQ(text->ResolvedFontSize(), 10);  // nothing fits: the minimum
}

TEST_F(TextTest, DumpListsVisibleTextsByPath) {
    sf::GameObject* canvas = MakeCanvas("HUD");
    sf::GameObject* bg = MakeBox("TimeBg", canvas, {100, 100}, {100, 40});
    sf::CreateObject("Text_Clock", &bg->transform())->AddComponent<sf::Text>()->text = "01:30";
    sf::GameObject* hidden = sf::CreateObject("Text_Hidden", &bg->transform());
    hidden->AddComponent<sf::Text>()->text = "secret";
    // The text is set first, so the label is missing from the dump for being inactive, not for
    // being empty.
    hidden->SetActive(false);
    EXPECT_EQ(sf::UiDriver::Dump(), "HUD/TimeBg/Text_Clock: 01:30\n");
}

}  // namespace
