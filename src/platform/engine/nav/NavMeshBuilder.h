#pragma once
// Bakes Detour navigation mesh data from the scene's static colliders with Recast.
#include <cstdint>
#include <vector>

#include "platform/engine/nav/NavMesh.h"

namespace sf {

// Walkable polygons carry this flag; Detour's default filter rejects polygons without flags.
inline constexpr unsigned short kWalkFlag = 0x01;

struct NavGeometry {
    std::vector<float> vertices;  // x, y, z per vertex, world space
    std::vector<int> triangles;   // three vertex indices each
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
};

// Every static, solid collider of the active scene as triangles.
NavGeometry CollectStaticGeometry();

// Detour tile data (owned by the caller, free with dtFree), or empty when nothing walkable.
struct NavMeshData {
    unsigned char* data = nullptr;
    int size = 0;
};
NavMeshData BuildNavMeshData(const NavGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace sf
