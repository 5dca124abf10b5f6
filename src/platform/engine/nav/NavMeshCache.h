#pragma once
// Navigation meshes baked ahead of time. A scene's mesh is kept in "NavMeshes/<scene>.navmesh"
// in a content folder together with a key of the geometry and settings it was baked from; a
// scene whose colliders or bake settings have changed since no longer matches its file and is
// baked afresh when it loads.
#include <cstdint>
#include <string>

#include "platform/engine/nav/NavMeshBuilder.h"

namespace sf {

// A fingerprint of everything the bake reads.
std::uint64_t NavBakeKey(const NavGeometry& geometry, const NavMeshBuildSettings& settings);

// The content path of a scene's baked mesh, under a content folder.
std::string BakedNavMeshPath(const std::string& scene);

// The baked tile data for the scene when a content folder holds a file with this key (owned by
// the caller, free with dtFree); empty otherwise.
NavMeshData LoadBakedNavMesh(const std::string& scene, std::uint64_t key);

// Writes tile data under its key; false when the file cannot be written.
bool SaveBakedNavMesh(const std::string& file, std::uint64_t key, const unsigned char* data, int size);

}  // namespace sf
