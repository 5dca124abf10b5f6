#pragma once
// Feeds the player's look axes ("Mouse X", "Mouse Y") from the touch controls' axes of the same
// names while enabled.
#include <string>

#include "platform/engine/Component.h"
#include "platform/fps/HookList.h"

class LookController : public sf::Component {
public:
    float GetLook(const std::string& id) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    sf::fps::HookToken token_ = 0;
};
