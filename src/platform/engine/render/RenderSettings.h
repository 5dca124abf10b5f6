#pragma once
// The scene-wide drawing settings: the sky material (which also gives the fog and the ambient
// light), whether fog is on, and the layer drawn as the first-person view (the weapon in hand).
// They belong to the running engine and start over with it.
#include <memory>

#include "platform/engine/Asset.h"
#include "platform/engine/render/SkyMaterial.h"

namespace sf {

class RenderSettings {
public:
    // The last layer, which the first-person framework gives its weapon models.
    static constexpr int kDefaultFirstPersonLayer = 31;

    // False (logged) when the asset is not a sky material; the sky stays as it was.
    static bool SetSkybox(const std::shared_ptr<Prefab>& material);
    static void SetSkybox(const SkyMaterial& material);
    static const SkyMaterial& skybox();

    static bool fog();
    static void SetFog(bool on);
    static int firstPersonLayer();
    static void SetFirstPersonLayer(int layer);
};

}  // namespace sf
