/*
 * Keeps a newly chosen drawing scale and applies the kept one.
 */
#include "app/SceneScaleSetting.h"

#include "platform/engine/Engine.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/store/Prefs.h"

namespace sfapp {

void ApplySceneScale(std::optional<float> chosen) {
    if (chosen) sf::Prefs::SetFloat(kSceneScaleKey, *chosen);
    // Read back from the store, so an earlier choice still applies.
    sf::Engine::Get().GetSystem<sf::Renderer>().SetSceneScale(sf::Prefs::GetFloat(kSceneScaleKey, 1.0f));
}

}  // namespace sfapp
