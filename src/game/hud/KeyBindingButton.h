#pragma once
// A row of the key list in the controls panel: its "Text_Key" shows the key bound to `action`;
// a click makes it wait for the next key pressed (shown as "..."), which becomes the action's
// key. Escape gives up waiting and keeps the old key.
#include <string>

#include "platform/engine/Component.h"

namespace sf {
class Text;
}

class KeyBindingButton : public sf::Component {
public:
    static constexpr const char* kWaitingText = "...";
    std::string action;

    bool Waiting() const { return waiting_; }

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    sf::Text* keyText_ = nullptr;
    bool waiting_ = false;
};
