#pragma once
// Feeds the player's move axes ("Horizontal", "Vertical") from the touch controls' axes of the
// same names while enabled.
#include <string>

#include "platform/engine/Component.h"
#include "platform/fps/HookList.h"

class InputController : public sf::Component {
public:
    float GetMove(const std::string& id) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    sf::fps::HookToken token_ = 0;
};
