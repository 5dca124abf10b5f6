/*
 * Keeps a triangle list and turns it into a Bullet triangle-mesh shape with the object's scale
 * baked into the vertices. Load and direct callers both go through SetMesh, which raises the
 * version that Key reports; that changed key is what tells the world to rebuild. CreateShape
 * tolerates bad indices and gives a usable shape even for an empty mesh.
 */
#include "platform/engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

namespace sf {
namespace {

// Bullet's mesh shape does not own its triangles: the shape carries them along.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    // The base is initialised before mesh_, so mesh.get() is read while the parameter still owns
    // the triangles; the move only follows afterwards.
    OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // The counts alone would miss a new mesh with as many vertices and indices as the old one.
    version_ += 1;
}

Collider::ShapeKey MeshCollider::Key() const {
    return {version_, static_cast<float>(vertices_.size()), static_cast<float>(indices_.size()), 0, 0, 0, 0, 0};
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    size_t triangles = 0;
    // A trailing incomplete triple is dropped: 7 indices give two triangles, from i = 0 and i = 3.
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        mesh->addTriangle(ToBtScaled(vertices_[a], scale), ToBtScaled(vertices_[b], scale), ToBtScaled(vertices_[c], scale));
        ++triangles;
    }
    if (triangles == 0) {
        // An empty mesh still needs a shape; a point far below the world touches nothing.
        if (!indices_.empty()) log::Warning("MeshCollider on " + gameObject()->Name() + " has no valid triangles");
        const btVector3 p(0, -1e4f, 0);
        mesh->addTriangle(p, p + btVector3(0.001f, 0, 0), p + btVector3(0, 0, 0.001f));
    }
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

btVector3 MeshCollider::ToBtScaled(const Vector3& v, const Vector3& scale) {
    const Vector3 s = v * scale;
    return {s.x, s.y, s.z};
}

void MeshCollider::Load(const Fields& f) {
    Collider::Load(f);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    f.Get("vertices", vertices);
    f.Get("indices", indices);
    // Without vertices in the fields the present mesh and its version stay as they are.
    if (vertices.empty()) return;
    std::vector<std::uint32_t> idx;
    idx.reserve(indices.size());
    for (int i : indices)
        if (i >= 0) idx.push_back(static_cast<std::uint32_t>(i));
    SetMesh(std::move(vertices), std::move(idx));
}

Vector3 MeshCollider::ClosestPointOnShape(const Vector3& q, const Vector3& scale) const {
    if (vertices_.empty()) return q;
    Vector3 lo = vertices_[0] * scale, hi = lo;
    for (const Vector3& v : vertices_) {
        // Scaling each vertex before comparing keeps lo below hi even when a scale component is
        // negative.
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    return glm::clamp(q, lo, hi);
}

}  // namespace sf
