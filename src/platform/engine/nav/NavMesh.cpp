/*
 * Answers navigation queries with Detour on the mesh held by NavWorld, to which baking is passed
 * on. A query first snaps its starting points to the nearest polygon and returns false when none
 * is in reach or no query object exists yet. Nothing is kept here between calls.
 */
#include "platform/engine/nav/NavMesh.h"

#include <DetourNavMeshQuery.h>

#include <cfloat>

#include "platform/engine/nav/NavWorld.h"

namespace sf {
namespace {

constexpr int kMaxPathPolys = 256;
// These are half sizes: a point may lie up to 2 units to the side of the mesh and 4 above or below
// it.
const float kPathExtents[3] = {2.0f, 4.0f, 2.0f};

dtPolyRef NearestPoly(const dtNavMeshQuery& q, const dtQueryFilter& filter, const Vector3& p, const float* extents,
                      Vector3& onMesh) {
    // The reference stays 0 when no polygon is found, and callers must then leave onMesh unread.
    dtPolyRef ref = 0;
    q.findNearestPoly(&p.x, extents, &filter, &ref, &onMesh.x);
    return ref;
}

}  // namespace

bool NavMesh::Bake() { return Bake(NavMeshBuildSettings{}); }
bool NavMesh::Bake(const NavMeshBuildSettings& settings) { return NavWorld::Get().Bake(settings); }
bool NavMesh::IsBaked() { return NavWorld::Get().IsBaked(); }

bool NavMesh::SamplePosition(const Vector3& p, float maxDistance, NavMeshHit& out) {
    out = {};
    NavWorld& nav = NavWorld::Get();
    // Written as a negation, the test also turns away NaN.
    if (!nav.query() || !(maxDistance > 0)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    Vector3 onMesh;
    if (!NearestPoly(*nav.query(), nav.filter(), p, extents, onMesh)) return false;
    const float d = glm::length(onMesh - p);
    // The search box is a cube whose corners reach beyond maxDistance: with a limit of 1, a point
    // 0.9 off on two axes is about 1.27 away and is refused here.
    if (d > maxDistance) return false;
    out.position = onMesh;
    out.normal = vec::Up;
    out.distance = d;
    out.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& a, const Vector3& b, std::vector<Vector3>& corners) {
    corners.clear();
    NavWorld& nav = NavWorld::Get();
    const dtNavMeshQuery* q = nav.query();
    if (!q) return false;
    Vector3 start, end;
    const dtPolyRef startRef = NearestPoly(*q, nav.filter(), a, kPathExtents, start);
    const dtPolyRef endRef = NearestPoly(*q, nav.filter(), b, kPathExtents, end);
    if (!startRef || !endRef) return false;
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    if (dtStatusFailed(q->findPath(startRef, endRef, &start.x, &end.x, &nav.filter(), path, &count, kMaxPathPolys)) ||
        count == 0)
        return false;
    // A partial path ends at the point nearest the goal on the last polygon reached.
    Vector3 goal = end;
    if (path[count - 1] != endRef) q->closestPointOnPoly(path[count - 1], &end.x, &goal.x, nullptr);
    float straight[kMaxPathPolys * 3];
    int n = 0;
    q->findStraightPath(&start.x, &goal.x, path, count, straight, nullptr, nullptr, &n, kMaxPathPolys);
    for (int i = 0; i < n; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    // The corners are filled for a partial path too; only the result tells the two cases apart.
    return path[count - 1] == endRef;
}

bool NavMesh::Raycast(const Vector3& a, const Vector3& b, NavMeshHit& out) {
    out = {};
    NavWorld& nav = NavWorld::Get();
    const dtNavMeshQuery* q = nav.query();
    if (!q) return false;
    Vector3 start;
    const dtPolyRef startRef = NearestPoly(*q, nav.filter(), a, kPathExtents, start);
    if (!startRef) return false;
    float t = 0;
    Vector3 normal(0, 0, 0);
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    q->raycast(startRef, &start.x, &b.x, &nav.filter(), &t, &normal.x, path, &count, kMaxPathPolys);
    // Detour sets t to FLT_MAX when the ray meets no edge; position and distance are still filled,
    // while hit stays false.
    if (t == FLT_MAX) {
        out.position = b;
        out.distance = glm::length(b - start);
        return false;
    }
    // t is a fraction of the way from the snapped start: 0.25 on a ray of 8 units gives a distance
    // of 2.
    out.position = start + (b - start) * t;
    out.normal = normal;
    out.distance = glm::length(out.position - start);
    out.hit = true;
    return true;
}

}  // namespace sf
