/*
 * Keeps the billboard in the shared render list while it is enabled, and reads its look from the
 * loaded fields.
 */
#include "platform/engine/render/Billboard.h"

#include "platform/engine/Fields.h"
#include "platform/engine/render/RenderList.h"

namespace sf {

Billboard::~Billboard() { RenderList<Billboard>::Remove(this); }

void Billboard::Load(const Fields& f) {
    f.Get("texture", texture);
    f.Get("size", size);
    f.Get("color", color);
    // Any other text leaves the blend unchanged.
    if (f.String("blend") == ParticleEmitter::kAdditive) blend = ParticleBlend::Additive;
}

void Billboard::OnEnable() { RenderList<Billboard>::Add(this); }
void Billboard::OnDisable() { RenderList<Billboard>::Remove(this); }

}  // namespace sf
