#pragma once
// The sun: a directional light shining along its transform's +Z. The first enabled light lights
// the scene; the ambient part comes from the sky material (RenderSettings).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace sf {

class Light : public Component {
public:
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;

    // The light that lights the scene now, or null.
    static Light* Sun();
    // The direction towards the light (opposite to where it shines).
    Vector3 DirectionToLight() const;

    ~Light() override;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sf
