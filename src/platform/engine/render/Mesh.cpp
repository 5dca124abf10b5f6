/*
 * Gives each built or copied mesh its own id and repairs geometry before it is drawn. Complete is
 * the entry point for raw data: it cleans the indices first, then derives whatever normals,
 * coordinates and bounds are needed.
 */
#include "platform/engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace sf {
namespace {
// Atomic, so meshes built on several threads still get different ids.
std::atomic<std::uint64_t> nextMeshId{1};
}  // namespace

Mesh::Mesh() : id(nextMeshId++) {}

Mesh::Mesh(const Mesh& other)
    : positions(other.positions), normals(other.normals), uvs(other.uvs), indices(other.indices),
      light(other.light), boundsCenter(other.boundsCenter), boundsRadius(other.boundsRadius), id(nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    positions = other.positions;
    normals = other.normals;
    uvs = other.uvs;
    indices = other.indices;
    light = other.light;
    boundsCenter = other.boundsCenter;
    boundsRadius = other.boundsRadius;
    // The shape under this object has changed, so a cache keyed on the old id must not match it
    // any more.
    id = nextMeshId++;
    return *this;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3{0, 0, 0});
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // The cross product's length is twice the triangle's area, so summing it unnormalised
        // gives larger faces more weight.
        const Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = SafeNormalize(n, vec::Up);
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        boundsCenter = {0, 0, 0};
        boundsRadius = 0;
        return;
    }
    Vector3 lo = positions[0], hi = positions[0];
    for (const Vector3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The centre is that of the box, so the sphere holds every vertex but may not be the smallest
    // one.
    boundsCenter = (lo + hi) * 0.5f;
    boundsRadius = 0;
    for (const Vector3& p : positions) boundsRadius = std::max(boundsRadius, glm::length(p - boundsCenter));
}

void Mesh::Complete() {
    const auto count = static_cast<std::uint32_t>(positions.size());
    indices.resize(indices.size() / 3 * 3);
    // An erase moves the next triangle to t, so t advances only past a triangle that is kept.
    for (size_t t = 0; t < indices.size();) {
        if (indices[t] >= count || indices[t + 1] >= count || indices[t + 2] >= count)
            indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(t), indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
        else
            t += 3;
    }
    // Must follow the index clean-up, because RecalculateNormals looks up positions without a
    // range check.
    if (normals.size() != positions.size()) RecalculateNormals();
    if (uvs.size() != positions.size()) uvs.assign(positions.size(), Vector2{0, 0});
    RecalculateBounds();
}

}  // namespace sf
