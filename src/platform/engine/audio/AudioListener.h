#pragma once
// The ears of the scene: the camera or the player carries one. The AudioDevice places the
// output listener at the transform of the most recently enabled one.
#include "platform/engine/Component.h"

namespace sf {

class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sf
