#pragma once
// A button that opens the more-games window: under the level's interface in a level, on the
// menu's help layer in the menu.
#include "platform/engine/Component.h"

class MoreGameBtn : public sf::Component {
public:
    void OnClick();

protected:
    void Awake() override;
};
