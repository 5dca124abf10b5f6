/*
 * Turns the enabled mesh renderers into instanced draw calls. Init has to succeed first; then
 * Gather, once a frame, culls the renderers and sorts them into four lists, and Draw is called per
 * list to upload its instances and issue one call for each run of equal neighbours. Gathered items
 * point into the renderers rather than owning their meshes, so the renderers and their meshes must
 * stay unchanged until the lists are drawn.
 */
#include "platform/engine/render/MeshPass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/PrimitiveMesh.h"
#include "platform/engine/render/RenderList.h"
#include "platform/engine/render/Shaders.h"

namespace sf {
namespace {

// Distance comes last so that it only orders items within a batch; placed earlier it would split
// equal meshes into many short runs.
bool BatchOrder(const auto& a, const auto& b) {
    if ((*a.mesh)->id != (*b.mesh)->id) return (*a.mesh)->id < (*b.mesh)->id;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.unlit != b.unlit) return a.unlit < b.unlit;
    return a.distance < b.distance;
}

// Has to compare the same keys as BatchOrder apart from distance, since Draw merges only
// neighbours.
bool SameBatch(const auto& a, const auto& b) {
    return (*a.mesh)->id == (*b.mesh)->id && a.texture == b.texture && a.unlit == b.unlit;
}

// The first three columns are the scaled axes. Taking the longest keeps the bounding sphere large
// enough under uneven scale: radius 0.5 scaled by (1, 2, 3) becomes 1.5.
float MaxScale(const Matrix4& m) {
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

}  // namespace

MeshPass::~MeshPass() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::Program::Build(const char* shaderHeader, const char* fragment, const char* name) {
    if (!gl.Build(shaderHeader, shaders::kMeshVertex, fragment, name)) return false;
    uViewProj = gl.Uniform("uViewProj");
    uSunDirection = gl.Uniform("uSunDirection");
    uSunColor = gl.Uniform("uSunColor");
    uAmbient = gl.Uniform("uAmbient");
    uFogColor = gl.Uniform("uFogColor");
    uFogDensity = gl.Uniform("uFogDensity");
    uCameraPosition = gl.Uniform("uCameraPosition");
    uUnlit = gl.Uniform("uUnlit");
    uTexture = gl.Uniform("uTexture");
    return true;
}

bool MeshPass::Init(const char* shaderHeader) {
    if (!opaque_.Build(shaderHeader, shaders::kMeshOpaqueFragment, "opaque mesh") ||
        !seeThrough_.Build(shaderHeader, shaders::kMeshFragment, "mesh"))
        return false;
    glGenBuffers(1, &instanceBuffer_);
    return true;
}

// Returns a reference to the caller's pointer or to the one inside the mesh, never a temporary,
// because Gather stores its address. The mesh must not be null. Exactly 24 pixels still draws the
// full mesh.
const std::shared_ptr<const Mesh>& MeshPass::MeshForSize(const std::shared_ptr<const Mesh>& mesh, float pixelRadius) {
    return mesh->distant && pixelRadius < kDistantBelowPixels ? mesh->distant : mesh;
}

void MeshPass::Gather(const FrameContext& frame, GpuTextures& textures, int firstPersonLayer) {
    for (auto& list : lists_) list.clear();
    // Pixels on screen of one unit across at a distance of one unit.
    const float pixelsAtOneUnit = 0.5f * frame.screen.y * frame.projection[1][1];
    for (MeshRenderer* r : RenderList<MeshRenderer>::Items()) {
        const auto& mesh = r->mesh();
        if (!mesh || mesh->indices.empty()) continue;
        const GameObject* o = r->gameObject();
        const Matrix4 model = o->transform().LocalToWorldMatrix();
        const Vector3 centre = Vector3(model * Vector4(mesh->boundsCenter, 1.0f));
        const bool firstPerson = o->Layer() == firstPersonLayer;
        const float radius = mesh->boundsRadius * MaxScale(model);
        // The weapon in hand is never culled: it sits inside the near plane's margin.
        if (!firstPerson && !frame.SphereVisible(centre, radius)) continue;
        const float distance = glm::distance(centre, frame.cameraPosition);
        const Material& m = r->material;
        const bool transparent = m.Transparent();
        const size_t list = static_cast<size_t>(firstPerson ? (transparent ? List::FirstPersonTransparent : List::FirstPersonOpaque)
                                                            : (transparent ? List::WorldTransparent : List::WorldOpaque));
        // The floor on the distance avoids a division by zero when the camera is at the centre of
        // the mesh.
        const auto& drawn = firstPerson ? mesh : MeshForSize(mesh, radius * pixelsAtOneUnit / std::max(distance, 1e-3f));
        lists_[list].push_back({&drawn, textures.GetMipmapped(r->ResolvedTexture()), m.unlit, distance,
                                {model, m.color, Vector4(Vector3(m.emission), m.tiling), m.textureScale}});
    }
    // Lists 0 and 2 are the opaque ones and 1 and 3 the see-through ones, so these numbers depend
    // on the order of the List enum.
    std::sort(lists_[0].begin(), lists_[0].end(), [](const Item& a, const Item& b) { return BatchOrder(a, b); });
    std::sort(lists_[2].begin(), lists_[2].end(), [](const Item& a, const Item& b) { return BatchOrder(a, b); });
    // Blending needs the farthest drawn first, so see-through items are sorted by distance alone
    // and share a call only when equal ones happen to be neighbours.
    for (size_t t : {size_t{1}, size_t{3}})
        std::sort(lists_[t].begin(), lists_[t].end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void MeshPass::Program::SetFrameUniforms(const FrameContext& frame) const {
    // glUniform calls write to the program in use, so this has to come first. It also leaves the
    // program bound for the per-batch uUnlit that the callers set.
    gl.Use();
    glUniformMatrix4fv(uViewProj, 1, GL_FALSE, glm::value_ptr(frame.viewProj));
    glUniform3fv(uSunDirection, 1, glm::value_ptr(frame.sunDirection));
    glUniform3fv(uSunColor, 1, glm::value_ptr(frame.sunColor));
    glUniform3fv(uAmbient, 1, glm::value_ptr(frame.ambient));
    glUniform3fv(uFogColor, 1, glm::value_ptr(frame.fogColor));
    glUniform1f(uFogDensity, frame.fogDensity);
    glUniform3fv(uCameraPosition, 1, glm::value_ptr(frame.cameraPosition));
    glUniform1i(uTexture, 0);
}

void MeshPass::Draw(List which, const FrameContext& frame) {
    // Reset before the early return, so that an empty list reports 0 calls.
    drawCalls_ = 0;
    const auto& items = lists_[static_cast<size_t>(which)];
    if (items.empty()) return;
    upload_.clear();
    // Instances go up in list order, so an item's index is also its place in the buffer.
    for (const Item& i : items) upload_.push_back(i.instance);
    const bool seeThrough = which == List::WorldTransparent || which == List::FirstPersonTransparent;
    const Program& program = seeThrough ? seeThrough_ : opaque_;
    program.SetFrameUniforms(frame);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(MeshInstance)), upload_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (size_t start = 0; start < items.size();) {
        size_t end = start + 1;
        while (end < items.size() && SameBatch(items[start], items[end])) ++end;
        const GpuMeshes::Buffers& b = meshes_.Get(*items[start].mesh, instanceBuffer_);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // glDrawElementsInstanced has no base instance, so the batch's offset is set by repointing
        // the attributes. For items 3 and 4 as a batch, start is 3 and the call draws 2 instances.
        GpuMeshes::PointInstances(start);
        glBindTexture(GL_TEXTURE_2D, items[start].texture);
        glUniform1f(program.uUnlit, items[start].unlit ? 1.0f : 0.0f);
        glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - start));
        ++drawCalls_;
        start = end;
    }
    glBindVertexArray(0);
}

void MeshPass::WarmDrawStates(const std::vector<GLuint>& textures, bool seeThrough) {
    static const std::shared_ptr<const Mesh> speck = PrimitiveMesh::Get(PrimitiveMesh::kQuad);
    // No camera: the quad, a thousandth of the screen across, sits in the bottom-left corner.
    MeshInstance instance;
    // Clip space is 2 units wide, so 0.002 is a thousandth of it.
    instance.model = glm::scale(glm::translate(Matrix4(1.0f), Vector3(-0.999f, -0.999f, 0.5f)), Vector3(0.002f));
    const GpuMeshes::Buffers& b = meshes_.Get(speck, instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the contents of the shared instance buffer, which is harmless to Draw because it
    // uploads its own list each time.
    glBufferData(GL_ARRAY_BUFFER, sizeof(MeshInstance), &instance, GL_STREAM_DRAW);
    glBindVertexArray(b.vao);
    GpuMeshes::PointInstances(0);
    glActiveTexture(GL_TEXTURE0);
    const Program& program = seeThrough ? seeThrough_ : opaque_;
    program.SetFrameUniforms(FrameContext{});
    glUniform1f(program.uUnlit, 0.0f);
    for (const GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr, 1);
    }
    glBindVertexArray(0);
}

}  // namespace sf
