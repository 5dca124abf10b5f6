#pragma once
// The menu scene's first window: the lobby, or the title panel, as the scene sets it.
#include <string>

#include "platform/engine/Component.h"

class MenuStart : public sf::Component {
public:
    std::string firstWindow = "MapChoosePlane";

protected:
    void Load(const sf::Fields& f) override;
    void Start() override;
};
