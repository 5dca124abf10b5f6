#pragma once
// The scene's navigation mesh, baked from its static colliders (boxes, spheres, capsules and
// meshes without a body; triggers are left out) when a scene has loaded, and queries on it.
#include <vector>

#include "platform/engine/Math.h"

namespace sf {

struct NavMeshHit {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
    bool hit = false;
};

// Sizes the mesh is baked for.
struct NavMeshBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;  // degrees
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float minRegionArea = 4.0f;  // square metres; smaller islands are dropped
};

class NavMesh {
public:
    // Bakes the mesh from the current scene now; false (and logged) when nothing walkable was found.
    static bool Bake();
    static bool Bake(const NavMeshBuildSettings& settings);
    static bool IsBaked();
    // The nearest point on the mesh within maxDistance of p.
    static bool SamplePosition(const Vector3& p, float maxDistance, NavMeshHit& out);
    // The corners of the shortest path from a to b (both ends included); false when no path
    // reaches b (the corners then lead as near as the mesh allows).
    static bool CalculatePath(const Vector3& a, const Vector3& b, std::vector<Vector3>& corners);
    // Walks the mesh surface from a toward b; true (with the hit) when an edge blocks the way.
    static bool Raycast(const Vector3& a, const Vector3& b, NavMeshHit& out);
};

}  // namespace sf
