#pragma once
// A picture on a quad that always faces the camera, centred on the object (muzzle flashes,
// glows, distant signs).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/render/ParticleEmitter.h"
#include "platform/engine/render/TextureRef.h"

namespace sf {

class Billboard : public Component {
public:
    std::string texture;
    Vector2 size{1, 1};  // world units, times the object's scale
    Color color{1, 1, 1, 1};
    ParticleBlend blend = ParticleBlend::Alpha;

    const std::shared_ptr<Texture>& ResolvedTexture() { return texture_.Get(texture); }

    ~Billboard() override;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TextureRef texture_;
};

}  // namespace sf
