#pragma once
// Meshes on the graphics card: a vertex array per mesh with its vertices (position, normal,
// texture coordinate) and indices, plus per-instance attributes read from a shared instance
// buffer (model matrix, colour, emission with tiling, texture scale) that the mesh pass points
// at each batch's part of it.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/engine/render/Mesh.h"

namespace sf {

struct MeshInstance {
    Matrix4 model{1.0f};
    Color color{1, 1, 1, 1};
    Vector4 emission{0, 0, 0, 0};  // rgb glow, w: tiles per world unit
    Vector2 textureScale{1, 1};
};

class GpuMeshes {
public:
    struct Buffers {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
        std::weak_ptr<const Mesh> owner;
    };

    GpuMeshes() = default;
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;
    ~GpuMeshes();

    const Buffers& Get(const std::shared_ptr<const Mesh>& mesh, GLuint instanceBuffer);
    // Points the instance attributes of a bound vertex array at instance `first` onwards.
    static void PointInstances(size_t first);
    void Sweep();
    // Meshes uploaded so far.
    long Uploads() const { return uploads_; }

private:
    static void Release(Buffers& b);
    std::unordered_map<std::uint64_t, Buffers> meshes_;
    long uploads_ = 0;
};

}  // namespace sf
