#include "platform/engine/render/SkyBox.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"
#include "platform/engine/render/RenderSettings.h"

namespace sf {

void SkyBox::Load(const Fields& f) { f.Get("material", material); }

void SkyBox::OnEnable() {
    if (!material.empty()) RenderSettings::SetSkybox(Resources::Load<Prefab>(material));
}

}  // namespace sf
