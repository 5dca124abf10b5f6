#pragma once
// Draws a mesh with a material at its object's transform: a built-in shape by name ("Cube",
// "Sphere", "Capsule", "Cylinder", "Plane", "Quad") or a mesh given in the template as
// "vertices", "indices" and optionally "normals", "uvs" and baked "light" (see Mesh.h).
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/TextureRef.h"

namespace sf {

class MeshRenderer : public Component {
public:
    Material material;
    // Kept for the content; the renderer draws no shadows.
    bool castShadows = true;

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    // False (and logged) for an unknown shape name.
    bool SetPrimitive(std::string_view name);
    void SetTexture(std::string path) { material.texture = std::move(path); }
    // A picture made in code (or downloaded); it takes the place of the material's path.
    void SetTexture(std::shared_ptr<Texture> picture) { picture_ = std::move(picture); }
    // The picture drawn: the one given in code, else the material's, loaded on first use; null
    // for a plain colour or a missing picture.
    const std::shared_ptr<Texture>& ResolvedTexture() { return picture_ ? picture_ : texture_.Get(material.texture); }

    ~MeshRenderer() override;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    TextureRef texture_;
    std::shared_ptr<Texture> picture_;
};

}  // namespace sf
