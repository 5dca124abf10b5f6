#pragma once
// The scene-wide drawing settings: the sky material (which also gives the fog and the ambient
// light), whether fog is on, and the layer drawn as the first-person view (the weapon in hand).
// A fixed view may stand in for the main camera: the world alone is drawn from it, without the
// weapon in hand and the interface, so that pictures of an arena do not change with play.
// How finely the scene is drawn is the player's choice.
// They belong to the running engine and start over with it.
#include <memory>
#include <optional>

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
    // Where the fixed view stands and looks (degrees: yaw about +Y, pitch down positive).
    struct FixedView {
        Vector3 position;
        float yaw = 0;
        float pitch = 0;
    };
    static const std::optional<FixedView>& fixedView();
    static void SetFixedView(std::optional<FixedView> view);

    static int firstPersonLayer();
    static void SetFirstPersonLayer(int layer);

    // The fraction of the window's width and height the scene (world, sky, effects, weapon in
    // hand) is drawn at, scaled up before the interface is drawn at full resolution over it.
    // 1 (the default): the window's own resolution. Kept within (0, 1].
    static float sceneScale();
    static void SetSceneScale(float scale);
};

}  // namespace sf
