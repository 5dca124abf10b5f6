#pragma once
// Holds the level still while its panel shows (the controls panel, the layout mode), as the
// settings panel does: game time stops when the panel is enabled and runs again at the speed it
// had when the panel goes. Panels handing over to each other hide the one first and show the
// other after, so the hold passes on without the level running in between.
#include "platform/engine/Component.h"

class LevelHold : public sf::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float heldTimeScale_ = 1.0f;
};
