#pragma once
// Writes down what the mobile input's tables answer for one button in each update: "D" went
// down, "H" held, "U" went up, "-" for each that did not. Created after the controls, it runs
// after them.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/fps/MobileInput.h"

namespace sftest {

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

}  // namespace sftest
