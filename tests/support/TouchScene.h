#pragma once
// For tests of on-screen controls: a canvas with boxes placed in reference pixels from its
// lower-left corner, clean input tables, and a probe of what the tables answer.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/fps/MobileInput.h"
#include "support/EngineFixture.h"

namespace sftest {

// Writes down what the mobile input's tables answer for one button in each update: "D" went
// down, "H" held, "U" went up, "-" for each that did not. Created after the controls, it runs
// after them.
class ButtonProbe : public sf::Component {
public:
    std::string button;
    std::vector<std::string> frames;

    static ButtonProbe* Watch(const std::string& button) {
        auto* p = sf::CreateObject("Probe")->AddComponent<ButtonProbe>();
        p->button = button;
        return p;
    }

protected:
    void Update() override {
        using sf::fps::MobileInput;
        std::string f;
        f += MobileInput::DownButtons().Ask(button, false) ? "D" : "-";
        f += MobileInput::HeldButtons().Ask(button, true) ? "H" : "-";
        f += MobileInput::UpButtons().Ask(button, false) ? "U" : "-";
        frames.push_back(f);
    }
};

class TouchScene : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sf::fps::MobileInput::ResetTables();
        canvas = sf::CreateObject("Canvas");
        canvas->AddComponent<sf::RectTransform>();
        canvas->AddComponent<sf::Canvas>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        sf::fps::MobileInput::ResetTables();
    }
    // An image box at `center` on the canvas (or inside `parent`, anchored at its middle).
    sf::GameObject* Box(const std::string& name, sf::Vector2 center, sf::Vector2 size, sf::GameObject* parent = nullptr) {
        sf::GameObject* o = sf::CreateObject(name, &(parent ? parent : canvas)->transform());
        auto* rt = o->AddComponent<sf::RectTransform>();
        if (!parent) rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(center);
        o->AddComponent<sf::Image>();
        return o;
    }
    static ButtonProbe* Watch(const std::string& button) { return ButtonProbe::Watch(button); }

    sf::GameObject* canvas = nullptr;
};

}  // namespace sftest
