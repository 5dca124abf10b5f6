/*
 * Keeps baked Detour tile data on disk and finds it again by a fingerprint of the bake's inputs. A
 * file is a fixed header followed by the raw tile bytes. Loading goes through the content folders
 * in order and takes the first file whose header matches the key asked for, so saving and loading
 * must both use a key from NavBakeKey.
 */
#include "platform/engine/nav/NavMeshCache.h"

#include <DetourAlloc.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/engine/Resources.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'S', 'F', 'N', 'A', 'V', 'M', 'S', '1'};
constexpr int kMaxSize = 64 << 20;  // far above any arena; a bigger size is a damaged file

// Written and read as raw memory, so the field order, types and padding are the file format.
// Change kMagic along with them; it is hashed into the key as well.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::int32_t size;
};

// FNV-1a over raw bytes.
struct Fingerprint {
    std::uint64_t value = 1469598103934665603ull;
    void Add(const void* bytes, size_t count) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < count; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void AddValue(const T& v) { Add(&v, sizeof v); }
};

}  // namespace

std::uint64_t NavBakeKey(const NavGeometry& geometry, const NavMeshBuildSettings& s) {
    Fingerprint f;
    f.Add(kMagic, sizeof kMagic);
    for (float v : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight, s.minRegionArea})
        f.AddValue(v);
    // The counts go in ahead of the contents, so the border between vertices and indices is part
    // of the key too.
    f.AddValue(geometry.vertices.size());
    f.Add(geometry.vertices.data(), geometry.vertices.size() * sizeof(float));
    f.AddValue(geometry.triangles.size());
    f.Add(geometry.triangles.data(), geometry.triangles.size() * sizeof(int));
    return f.value;
}

std::string BakedNavMeshPath(const std::string& scene) { return "NavMeshes/" + scene + ".navmesh"; }

NavMeshData LoadBakedNavMesh(const std::string& scene, std::uint64_t key) {
    if (scene.empty() || scene.find('/') != std::string::npos || scene.find("..") != std::string::npos) return {};
    std::error_code ec;
    for (const auto& dir : Resources::ContentDirs()) {
        const fs::path file = fs::path(dir) / BakedNavMeshPath(scene);
        if (!fs::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        Header h{};
        if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) continue;
        // The size is checked before it is used for the allocation. A mismatch only passes over
        // this folder; a later one may still hold a matching file.
        if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != key || h.size <= 0 || h.size > kMaxSize) continue;
        // Detour's allocator is needed here because the buffer is released with dtFree, by the
        // mesh or by the caller.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(h.size), DT_ALLOC_PERM));
        if (!data) return {};
        if (!in.read(reinterpret_cast<char*>(data), h.size)) {
            dtFree(data);
            continue;
        }
        return {data, h.size};
    }
    return {};
}

bool SaveBakedNavMesh(const std::string& file, std::uint64_t key, const unsigned char* data, int size) {
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    // Written beside and renamed over, so a reader never sees half a file.
    const std::string partial = file + ".part";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.key = key;
        h.size = size;
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(data), size);
        if (!out) return false;
    }
    fs::rename(partial, file, ec);
    return !ec;
}

}  // namespace sf
