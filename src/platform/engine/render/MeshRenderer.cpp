/*
 * Ties a mesh and a material to an object and keeps the renderer on the shared list while it is
 * enabled.
 */
#include "platform/engine/render/MeshRenderer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/PrimitiveMesh.h"
#include "platform/engine/render/RenderList.h"
#include "platform/engine/render/TemplateMesh.h"

namespace sf {

MeshRenderer::~MeshRenderer() { RenderList<MeshRenderer>::Remove(this); }

void MeshRenderer::Load(const Fields& f) {
    // The material may be a nested block or its keys may lie directly among the renderer's own.
    material.Load(f.Has("material") ? f.Child("material") : f);
    f.Get("castShadows", castShadows);
    // A mesh given in the fields wins over a named shape.
    if (auto mesh = TemplateMesh::FromFields(f)) mesh_ = std::move(mesh);
    else if (f.Has("mesh")) SetPrimitive(f.String("mesh"));
}

bool MeshRenderer::SetPrimitive(std::string_view name) {
    auto mesh = PrimitiveMesh::Get(name);
    // An unknown name leaves the current mesh in place.
    if (!mesh) {
        log::Warning("MeshRenderer: no built-in mesh named " + std::string(name));
        return false;
    }
    mesh_ = std::move(mesh);
    return true;
}

void MeshRenderer::OnEnable() { RenderList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { RenderList<MeshRenderer>::Remove(this); }

}  // namespace sf
