#pragma once
// A triangle mesh in the object's local space. Static only: a Rigidbody does not move it.
#include <cstdint>
#include <vector>

#include "platform/engine/physics/Collider.h"

class btVector3;

namespace sf {

class MeshCollider : public Collider {
public:
    // Replaces the triangles (three indices each) and rebuilds the shape.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

    ShapeKey Key() const override;
    Vector3 Center() const override { return vec::Zero; }
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

protected:
    // Template fields: "vertices" [[x,y,z]...], "indices" [i...].
    void Load(const Fields& f) override;
    // Nearest point of the mesh's bounding box (meshes are not convex).
    Vector3 ClosestPointOnShape(const Vector3& q, const Vector3& scale) const override;

private:
    static btVector3 ToBtScaled(const Vector3& v, const Vector3& scale);
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> indices_;
    float version_ = 0;
};

}  // namespace sf
