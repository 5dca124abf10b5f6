/*
 * Ties drawing component types to name strings in the shared ComponentRegistry, in one run of
 * calls that keeps no state here.
 */
#include "platform/engine/render/RenderComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/render/Billboard.h"
#include "platform/engine/render/BlobShadow.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleEmitter.h"
#include "platform/engine/render/SkyBox.h"
#include "platform/engine/render/TrailRenderer.h"

namespace sf {

void RegisterRenderComponents() {
    auto& r = ComponentRegistry::Instance();
    // The string is the key, held apart from the C++ type: renaming a class leaves it as it was,
    // while editing it changes the name content must use.
    r.Register<Camera>("Camera");
    r.Register<Light>("Light");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<SkyBox>("SkyBox");
    r.Register<ParticleEmitter>("ParticleEmitter");
    r.Register<LineRenderer>("LineRenderer");
    r.Register<TrailRenderer>("TrailRenderer");
    r.Register<Billboard>("Billboard");
    r.Register<BlobShadow>("BlobShadow");
}

}  // namespace sf
