/*
 * Uploads each mesh once, on its first Get, into a vertex array that also reads per-instance
 * attributes from the caller's instance buffer. PointInstances then moves those attributes to a
 * batch's first instance, and Sweep frees the buffers of meshes that have died.
 */
#include "platform/engine/render/GpuMeshes.h"

#include <cstddef>
#include <vector>

namespace sf {
namespace {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector2 light;
};

constexpr GLuint kFirstInstanceAttribute = 3;  // 3-6 model, 7 colour, 8 emission, 9 texture scale
constexpr GLuint kLightAttribute = 10;

// With a buffer bound, GL takes the attribute pointer argument as a byte offset into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GpuMeshes::~GpuMeshes() {
    for (auto& [id, b] : meshes_) Release(b);
}

void GpuMeshes::Release(Buffers& b) {
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.vertices);
    glDeleteBuffers(1, &b.indices);
}

const GpuMeshes::Buffers& GpuMeshes::Get(const std::shared_ptr<const Mesh>& mesh, GLuint instanceBuffer) {
    // A new id creates an entry whose vao is 0, which marks it as not uploaded. Later changes to a
    // mesh under the same id are not picked up.
    Buffers& b = meshes_[mesh->id];
    if (b.vao) return b;
    // The weak reference lets the mesh die, which is how Sweep finds its entry.
    b.owner = mesh;
    ++uploads_;
    std::vector<Vertex> vertices(mesh->positions.size());
    // Attribute arrays shorter than the positions are filled up: normals point up, texture
    // coordinates are 0 and light is 1.
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {mesh->positions[i], i < mesh->normals.size() ? mesh->normals[i] : vec::Up,
                       i < mesh->uvs.size() ? mesh->uvs[i] : Vector2{0, 0},
                       i < mesh->light.size() ? mesh->light[i] : Vector2{1, 1}};
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vertices);
    glGenBuffers(1, &b.indices);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kLightAttribute);
    glVertexAttribPointer(kLightAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, light)));
    // The vertex array records the index buffer binding, so this has to happen while b.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    b.indexCount = static_cast<GLsizei>(mesh->indices.size());
    // glVertexAttribPointer captures the buffer bound at the time of the call, so the instance
    // buffer must be bound before PointInstances.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint a = kFirstInstanceAttribute; a <= kFirstInstanceAttribute + 6; ++a) {
        glEnableVertexAttribArray(a);
        // A divisor of 1 steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    PointInstances(0);
    glBindVertexArray(0);
    return b;
}

// The caller must have both the vertex array and the instance buffer bound. Shifting the offsets
// selects the batch: first = 10 starts reading ten whole records in. The matrix takes four
// attributes, one per column, because an attribute holds at most four floats.
void GpuMeshes::PointInstances(size_t first) {
    const size_t base = first * sizeof(MeshInstance);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kFirstInstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(MeshInstance, model) + column * sizeof(Vector4)));
    glVertexAttribPointer(kFirstInstanceAttribute + 4, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(kFirstInstanceAttribute + 5, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, emission)));
    glVertexAttribPointer(kFirstInstanceAttribute + 6, 2, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstance, textureScale)));
}

void GpuMeshes::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            Release(it->second);
            // erase returns the next entry, so the loop advances by itself only when it keeps one.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sf
