/*
 * Keeps enabled lights on a shared list and takes the front one as the sun, so disabling or
 * destroying it hands the role to whichever light then stands first, or to none.
 */
#include "platform/engine/render/Light.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/RenderList.h"

namespace sf {

Light::~Light() { RenderList<Light>::Remove(this); }

void Light::Load(const Fields& f) {
    f.Get("color", color);
    f.Get("intensity", intensity);
}

void Light::OnEnable() { RenderList<Light>::Add(this); }
void Light::OnDisable() { RenderList<Light>::Remove(this); }

Light* Light::Sun() {
    const auto& lights = RenderList<Light>::Items();
    return lights.empty() ? nullptr : lights.front();
}

Vector3 Light::DirectionToLight() const { return -gameObject()->transform().Forward(); }

}  // namespace sf
