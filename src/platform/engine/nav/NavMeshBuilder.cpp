/*
 * Turns the scene's static colliders into data for a Detour navigation mesh. CollectStaticGeometry
 * gathers them as world-space triangles, wound so that Recast sees upper surfaces as facing up.
 * BuildNavMeshData takes those triangles through Recast's stages, from a voxel heightfield over
 * regions and contours to polygons, and packs the outcome for Detour. The stages build on each
 * other's output, so their order is fixed, and a failure reported by one of the checked stages
 * yields an empty NavMeshData.
 */
#include "platform/engine/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sf {
namespace {

// Recast takes a triangle as walkable when (b - a) x (c - a) points up.
Vector3 RecastNormal(const Vector3& a, const Vector3& b, const Vector3& c) { return glm::cross(b - a, c - a); }

// Twelve triangles over eight corners (corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z),
// each turned to face away from `middle`.
void AddCorners(NavGeometry& g, const std::array<Vector3, 8>& corners, const Vector3& middle) {
    // The corners run around each face, not across it, so that splitting it into 0-1-2 and 0-2-3
    // covers it without overlap.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : kFaces) {
        const Vector3 faceCenter = (corners[f[0]] + corners[f[1]] + corners[f[2]] + corners[f[3]]) * 0.25f;
        for (const auto& tri : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
            Vector3 a = corners[tri[0]], b = corners[tri[1]], c = corners[tri[2]];
            // A negative product means that the normal points inward; swapping two corners turns
            // it round. Testing the transformed corners makes this hold for mirrored boxes too.
            if (glm::dot(RecastNormal(a, b, c), faceCenter - middle) < 0) std::swap(b, c);
            g.AddTriangle(a, b, c);
        }
    }
}

std::array<Vector3, 8> BoxCorners(const Vector3& center, const Vector3& half) {
    std::array<Vector3, 8> corners;
    // With a half size of (1, 2, 3) around the origin, corner 5 has bits 0 and 2 set and lies at
    // (1, -2, 3).
    for (int i = 0; i < 8; ++i) corners[i] = center + Vector3((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1) * half;
    return corners;
}

void AddBox(NavGeometry& g, const Transform& t, const Vector3& center, const Vector3& size) {
    std::array<Vector3, 8> corners = BoxCorners(center, size * 0.5f);
    // Transforming the corners one by one keeps a rotated box at its true shape instead of its
    // world bounds.
    for (Vector3& c : corners) c = t.TransformPoint(c);
    AddCorners(g, corners, t.TransformPoint(center));
}

void AddMesh(NavGeometry& g, const Transform& t, const MeshCollider& mesh) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    // The bound leaves out an incomplete triple at the end of the index list.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // A triangle with an index beyond the vertices is skipped, as it would read past the
        // array.
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
        Vector3 a = t.TransformPoint(v[idx[i]]), b = t.TransformPoint(v[idx[i + 1]]), c = t.TransformPoint(v[idx[i + 2]]);
        // Meshes come in either winding: a surface is walked on from above.
        if (RecastNormal(a, b, c).y < 0) std::swap(b, c);
        g.AddTriangle(a, b, c);
    }
}

bool IsStaticSolid(const Collider& c) {
    if (c.isTrigger || !c.IsActiveAndEnabled()) return false;
    // A character controller is a Collider as well, but it must not be baked in as an obstacle.
    if (dynamic_cast<const CharacterController*>(&c)) return false;
    return c.gameObject()->GetComponentInParent<Rigidbody>() == nullptr;
}

// Owns the intermediate Recast objects, so that every early return of BuildNavMeshData frees them
// through the destructor.
struct RecastWork {
    rcContext ctx{false};
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    ~RecastWork() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

}  // namespace

void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    // Triangles share no vertices, so each one adds three: with 18 floats stored there are 6
    // vertices, and the new indices are 6, 7 and 8.
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vector3& v : {a, b, c}) vertices.insert(vertices.end(), {v.x, v.y, v.z});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

NavGeometry CollectStaticGeometry() {
    NavGeometry g;
    for (Collider* c : Engine::Get().FindObjectsOfType<Collider>()) {
        if (!IsStaticSolid(*c)) continue;
        const Transform& t = *c->transform();
        if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            AddBox(g, t, box->center, box->size);
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
            AddMesh(g, t, *mesh);
        } else {
            // Round shapes stand in as their world boxes.
            const Bounds b = c->bounds();
            // Any collider that is neither a box nor a mesh ends up here; the extents serve as
            // half sizes.
            AddCorners(g, BoxCorners(b.center, b.extents), b.center);
        }
    }
    return g;
}

NavMeshData BuildNavMeshData(const NavGeometry& geometry, const NavMeshBuildSettings& s) {
    if (geometry.triangles.empty()) return {};
    const int nverts = static_cast<int>(geometry.vertices.size() / 3);
    const int ntris = static_cast<int>(geometry.triangles.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast counts in cells. Height and radius round up so that clearance is not less than asked,
    // and climb rounds down so that no higher step is allowed: with cells 0.5 high, a height of
    // 1.75 gives 4 and a climb of 0.75 gives 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are divided by the area of a cell: 4 square metres with cells of 0.5 make 16 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(geometry.vertices.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastWork w;
    // Zero means not walkable; rcMarkWalkableTriangles raises only the triangles within the slope
    // limit.
    std::vector<unsigned char> areas(ntris, 0);
    if (!rcCreateHeightfield(&w.ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};
    rcMarkWalkableTriangles(&w.ctx, cfg.walkableSlopeAngle, geometry.vertices.data(), nverts, geometry.triangles.data(),
                            ntris, areas.data());
    if (!rcRasterizeTriangles(&w.ctx, geometry.vertices.data(), nverts, geometry.triangles.data(), areas.data(), ntris,
                              *w.solid, cfg.walkableClimb))
        return {};
    // The three filters change spans of the solid heightfield, so they must run before the compact
    // one is built from it.
    rcFilterLowHangingWalkableObstacles(&w.ctx, cfg.walkableClimb, *w.solid);
    rcFilterLedgeSpans(&w.ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
    rcFilterWalkableLowHeightSpans(&w.ctx, cfg.walkableHeight, *w.solid);
    if (!rcBuildCompactHeightfield(&w.ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.chf)) return {};
    // Pulling the walkable area in by the agent's radius lets paths be planned for its centre
    // while its body stays clear of walls.
    if (!rcErodeWalkableArea(&w.ctx, cfg.walkableRadius, *w.chf)) return {};
    // rcBuildRegions grows its regions from this distance field and fails without it.
    if (!rcBuildDistanceField(&w.ctx, *w.chf)) return {};
    if (!rcBuildRegions(&w.ctx, *w.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
    if (!rcBuildContours(&w.ctx, *w.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.cset)) return {};
    if (!rcBuildPolyMesh(&w.ctx, *w.cset, cfg.maxVertsPerPoly, *w.pmesh)) return {};
    if (!rcBuildPolyMeshDetail(&w.ctx, *w.pmesh, *w.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.dmesh))
        return {};
    // All stages can succeed and still leave nothing, for instance when every surface is too
    // steep.
    if (w.pmesh->npolys == 0) return {};
    for (int i = 0; i < w.pmesh->npolys; ++i) {
        // Recast's walkable id becomes Detour area 0. The flag matters as well, because Detour's
        // standard filter passes over polygons that have no flag set.
        if (w.pmesh->areas[i] == RC_WALKABLE_AREA) w.pmesh->areas[i] = 0;
        w.pmesh->flags[i] = kWalkFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = w.pmesh->verts;
    params.vertCount = w.pmesh->nverts;
    params.polys = w.pmesh->polys;
    params.polyAreas = w.pmesh->areas;
    params.polyFlags = w.pmesh->flags;
    params.polyCount = w.pmesh->npolys;
    params.nvp = w.pmesh->nvp;
    params.detailMeshes = w.dmesh->meshes;
    params.detailVerts = w.dmesh->verts;
    params.detailVertsCount = w.dmesh->nverts;
    params.detailTris = w.dmesh->tris;
    params.detailTriCount = w.dmesh->ntris;
    // Detour takes these three in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, w.pmesh->bmin);
    rcVcopy(params.bmax, w.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    NavMeshData out;
    // Detour packs the mesh into a block of its own, so the data outlives w, which frees the
    // Recast meshes on return.
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return {};
    return out;
}

}  // namespace sf
