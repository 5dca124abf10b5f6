#pragma once
// A button that swaps one panel for another (settings -> controls -> layout mode and back, on
// the heads-up display and in the lobby's settings window): a click shows `show` and hides
// `hide` (either may be left empty), both found by name below the screen's root.
#include <string>

#include "platform/engine/Component.h"

class PanelSwitch : public sf::Component {
public:
    std::string show;
    std::string hide;

    void Open();

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    sf::Transform* Find(const std::string& name);
};
