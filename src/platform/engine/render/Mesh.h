#pragma once
// Triangles to draw: positions, normals and texture coordinates per vertex, three indices per
// triangle. Front faces are wound so that cross(b - a, c - a) points out of the surface (along
// the vertex normals), as the game's content is authored for the left-handed world.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace sf {

struct Mesh {
    Mesh();
    // A copy is a new mesh (its own id); a move keeps the id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;  // (0, 0) is the lower-left corner of a picture
    std::vector<std::uint32_t> indices;
    // Light baked into the level per vertex: the share of the sky's light (x) and of the sun's
    // (y) that reaches it, so corners darken and shadows fall where the sun is hidden. Empty:
    // every vertex sees all of both.
    std::vector<Vector2> light;

    // Smooth normals from the triangles (area weighted), for meshes given without them.
    void RecalculateNormals();
    // The sphere around the vertices that culling uses (mesh space).
    void RecalculateBounds();
    // Fills in missing normals, texture coordinates and bounds; drops indices out of range.
    void Complete();

    Vector3 boundsCenter{0, 0, 0};
    float boundsRadius = 0;
    // Unique per mesh for the lifetime of the run, so drawing caches can key on it.
    std::uint64_t id;
    // The same shape in fewer triangles, drawn in this one's place where it covers few pixels
    // (a soldier's limbs across the arena). None: always this one. A copy has none, since it
    // may be changed into another shape.
    std::shared_ptr<const Mesh> distant;
};

}  // namespace sf
