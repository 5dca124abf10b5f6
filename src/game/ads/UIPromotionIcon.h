#pragma once
// An icon view fed by the promotion client's rotation: registered while shown, it takes a
// picture only while active and shows it as a sprite; until the first one it shows nothing.
#include "platform/engine/Component.h"

class UIPromotionIcon : public sf::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
