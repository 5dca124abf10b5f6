#pragma once
// Puts a scene's sky in place when it is enabled: "material" names a sky material resource
// ("Game/Sky/ClearDay") or is one, written out in the scene (a generated arena carries the sky
// that goes with its baked light).
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/render/SkyMaterial.h"

namespace sf {

class SkyBox : public Component {
public:
    std::string material;
    std::optional<SkyMaterial> written;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
};

}  // namespace sf
