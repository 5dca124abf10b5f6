/*
 * Lays a darkened, see-through quad under the object as its child, built once in Awake() from the
 * values Load() has read, so later changes to them do not reach it.
 */
#include "platform/engine/render/BlobShadow.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"

namespace sf {
namespace {
constexpr float kAboveGround = 0.03f;  // over the ground's own faces, so depth does not fight
constexpr float kDarkness = 0.6f;
}  // namespace

void BlobShadow::Load(const Fields& f) {
    f.Get("radius", radius);
    f.Get("height", height);
}

void BlobShadow::Awake() {
    GameObject* patch = CreateObject("BlobShadow", &gameObject()->transform());
    Transform& t = patch->transform();
    // Relative to the object's origin: height 1 puts the patch at -0.97.
    t.SetLocalPosition({0, kAboveGround - height, 0});
    t.SetLocalEulerAngles({90, 0, 0});  // the quad faces up
    // Radius 0.55 gives 1.1 on both sides.
    t.SetLocalScale({2 * radius, 2 * radius, 1});
    auto* r = patch->AddComponent<MeshRenderer>();
    r->SetPrimitive("Quad");
    r->SetTexture(kTexture);
    r->material.color = {0, 0, 0, kDarkness};
    r->castShadows = false;
}

}  // namespace sf
