/*
 * Takes a scene's sky as an inline object or a resource name and hands it to RenderSettings on
 * enabling.
 */
#include "platform/engine/render/SkyBox.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/render/RenderSettings.h"

namespace sf {

void SkyBox::Load(const Fields& f) {
    if (f.Has("material") && f.Json().at("material").is_object()) {
        written = SkyMaterial::FromJson(f.Json().at("material"));
        // A rejected object leaves written empty and material unread, so OnEnable sets no sky
        // unless material already held a name.
        if (!written) log::Warning("SkyBox: the material written in the scene is not a sky material");
    } else {
        f.Get("material", material);
    }
}

void SkyBox::OnEnable() {
    if (written) RenderSettings::SetSkybox(*written);
    else if (!material.empty()) RenderSettings::SetSkybox(Resources::Load<Prefab>(material));
}

}  // namespace sf
