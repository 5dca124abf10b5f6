#pragma once
// Puts a scene's sky in place when it is enabled: "material" names a sky material resource
// ("Game/Sky/ClearDay").
#include <string>

#include "platform/engine/Component.h"

namespace sf {

class SkyBox : public Component {
public:
    std::string material;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
};

}  // namespace sf
