#pragma once
// A soft dark patch on the ground under an object (a soldier, a pick-up), so it reads as standing
// there: a flat see-through quad with a round fading picture, made as a child when the object
// wakes. "radius" in metres, "height" how far the object's origin is above the ground.
#include "platform/engine/Component.h"

namespace sf {

class BlobShadow : public Component {
public:
    static constexpr const char* kTexture = "Game/Textures/BlobShadow";
    static constexpr float kDefaultRadius = 0.55f;
    float radius = kDefaultRadius;
    float height = 0;

protected:
    void Load(const Fields& f) override;
    void Awake() override;
};

}  // namespace sf
