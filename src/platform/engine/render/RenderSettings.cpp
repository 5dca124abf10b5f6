/*
 * Static getters and setters over one state object that the engine owns. Setters write straight
 * into it and the renderer reads it while drawing a frame, so a change shows from the next frame
 * drawn. The sky and the fixed view are handed out as references into that object, so a later set
 * changes what a kept reference shows.
 */
#include "platform/engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace sf {
namespace {

// Held by the engine so a reset engine starts with the default sky.
struct RenderSettingsState : EngineSystem {
    SkyMaterial sky;
    bool fog = true;
    std::optional<RenderSettings::FixedView> fixedView;
    int firstPersonLayer = RenderSettings::kDefaultFirstPersonLayer;
    float sceneScale = 1.0f;
};

constexpr float kSmallestSceneScale = 0.1f;  // below this the world is a few blocks of colour

// Looked up on each call instead of being kept in a static, which would still point at the old
// state after an engine reset.
RenderSettingsState& State() { return Engine::Get().GetSystem<RenderSettingsState>(); }

}  // namespace

bool RenderSettings::SetSkybox(const std::shared_ptr<Prefab>& material) {
    if (!material) {
        log::Warning("RenderSettings: no sky material given");
        return false;
    }
    auto sky = SkyMaterial::FromJson(material->Json());
    if (!sky) {
        log::Warning("RenderSettings: " + material->Path() + " is not a sky material");
        return false;
    }
    State().sky = *sky;
    return true;
}

void RenderSettings::SetSkybox(const SkyMaterial& material) { State().sky = material; }
const SkyMaterial& RenderSettings::skybox() { return State().sky; }
bool RenderSettings::fog() { return State().fog; }
void RenderSettings::SetFog(bool on) { State().fog = on; }
const std::optional<RenderSettings::FixedView>& RenderSettings::fixedView() { return State().fixedView; }
void RenderSettings::SetFixedView(std::optional<FixedView> view) { State().fixedView = view; }
int RenderSettings::firstPersonLayer() { return State().firstPersonLayer; }
void RenderSettings::SetFirstPersonLayer(int layer) { State().firstPersonLayer = layer; }
float RenderSettings::sceneScale() { return State().sceneScale; }
void RenderSettings::SetSceneScale(float scale) {
    // The finite check comes first because a NaN would pass through clamp unchanged. So 0 becomes
    // 0.1, 2.5 becomes 1, and NaN or either infinity becomes 1.
    State().sceneScale = std::isfinite(scale) ? std::clamp(scale, kSmallestSceneScale, 1.0f) : 1.0f;
}

}  // namespace sf
