#pragma once
// Draws the scene's mesh renderers: gathered once a frame, culled against the view, sorted into
// batches of one mesh, one picture and one shading, and each batch drawn as one instanced call.
// Opaque objects go front to back within their batch order; see-through ones back to front.
// Objects on the first-person layer form their own lists, drawn after the world.
#include <memory>
#include <vector>

#include "platform/engine/render/FrameContext.h"
#include "platform/engine/render/GlProgram.h"
#include "platform/engine/render/GpuMeshes.h"
#include "platform/engine/render/GpuTextures.h"

namespace sf {

class MeshPass {
public:
    enum class List { WorldOpaque = 0, WorldTransparent, FirstPersonOpaque, FirstPersonTransparent, Count };

    MeshPass() = default;
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;
    ~MeshPass();

    bool Init(const char* shaderHeader);
    void Gather(const FrameContext& frame, GpuTextures& textures, int firstPersonLayer);
    void Draw(List list, const FrameContext& frame);
    // Draws a speck in a corner with each picture with the opaque or the see-through program,
    // under the state the caller set; the frame's clear then wipes it. See the note where the
    // renderer calls it.
    void WarmDrawStates(const std::vector<GLuint>& textures, bool seeThrough);
    // Instanced calls issued for a list in the last Draw (for the frame figures).
    int DrawCalls() const { return drawCalls_; }
    size_t InstanceCount(List list) const { return lists_[static_cast<size_t>(list)].size(); }
    // The mesh to draw for one whose bounding sphere's radius spans `pixelRadius` pixels on
    // screen: its distant stand-in below kDistantBelowPixels, else itself.
    static constexpr float kDistantBelowPixels = 24.0f;
    static const std::shared_ptr<const Mesh>& MeshForSize(const std::shared_ptr<const Mesh>& mesh, float pixelRadius);
    GpuMeshes& Meshes() { return meshes_; }
    const GpuMeshes& Meshes() const { return meshes_; }

private:
    struct Item {
        const std::shared_ptr<const Mesh>* mesh;
        GLuint texture;
        bool unlit;
        float distance;
        MeshInstance instance;
    };
    struct Program {
        GlProgram gl;
        GLint uViewProj = -1, uSunDirection = -1, uSunColor = -1, uAmbient = -1, uFogColor = -1, uFogDensity = -1,
              uCameraPosition = -1, uUnlit = -1, uTexture = -1;
        bool Build(const char* shaderHeader, const char* fragment, const char* name);
        void SetFrameUniforms(const FrameContext& frame) const;
    };

    Program opaque_, seeThrough_;
    GLuint instanceBuffer_ = 0;
    GpuMeshes meshes_;
    std::vector<Item> lists_[static_cast<size_t>(List::Count)];
    std::vector<MeshInstance> upload_;
    int drawCalls_ = 0;
};

}  // namespace sf
