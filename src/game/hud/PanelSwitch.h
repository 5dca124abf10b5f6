#pragma once
// A button that swaps one panel of the heads-up display for another (settings -> controls ->
// layout mode and back): a click shows `show` and hides `hide`, both found by name below the
// display's root.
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
};
