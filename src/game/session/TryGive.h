#pragma once
// Gives the player one of its configured item when the level starts (a scene helper).
#include <string>

#include "platform/engine/Component.h"

class TryGive : public sf::Component {
public:
    std::string itemName;

protected:
    void Load(const sf::Fields& f) override;
    void Start() override;
};
