/*
 * Turns the low-resolution choice into the renderer's scene scale: 1 for full size, or 0.5, which
 * makes 1280x720 into 640x360.
 */
#include "game/menus/SceneResolution.h"

#include "game/foundation/ArchiveData.h"
#include "platform/engine/render/RenderSettings.h"

namespace SceneResolution {

void Apply(bool low) { sf::RenderSettings::SetSceneScale(low ? kLowScale : 1.0f); }

void ApplyStored() { Apply(ArchiveData::GetInstance().GetLowResolutionScene()); }

}  // namespace SceneResolution
