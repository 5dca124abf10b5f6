/*
 * Reads a mesh out of template fields and gives equal content one shared object. FromFields reads
 * the arrays, completes the mesh, hashes it and looks the hash up in a table common to all
 * callers, under a lock. The table holds weak pointers, so a mesh lives only as long as somebody
 * uses it.
 */
#include "platform/engine/render/TemplateMesh.h"

#include <cstring>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace sf {
namespace {

// Points of N numbers under `key`: as arrays ([[x, y, z], ...]) or as one flat list of numbers,
// which long generated meshes use.
template <int N>
std::vector<glm::vec<N, float>> ReadPoints(const Fields& f, const char* key) {
    std::vector<glm::vec<N, float>> points;
    if (!f.Has(key)) return points;
    const auto& node = f.Json().at(key);
    if (!node.is_array()) return points;
    std::vector<float> flat;
    for (const auto& e : node) {
        // Entries that are too short or hold a non-number are skipped, and surplus numbers are
        // ignored: for N = 3, [1, 2, 3, 4] gives (1, 2, 3).
        if (e.is_array() && e.size() >= N) {
            glm::vec<N, float> p{};
            bool numbers = true;
            for (int i = 0; i < N; ++i) {
                numbers = numbers && e[i].is_number();
                if (numbers) p[i] = e[i].get<float>();
            }
            if (numbers) points.push_back(p);
        } else if (e.is_number()) {
            flat.push_back(e.get<float>());
        }
    }
    // An incomplete last point is dropped: seven numbers with N = 3 give two points.
    for (size_t i = 0; i + N <= flat.size(); i += N) {
        glm::vec<N, float> p;
        for (int k = 0; k < N; ++k) p[k] = flat[i + k];
        points.push_back(p);
    }
    return points;
}

// The hash alone decides whether two meshes are shared, so an array that can tell meshes apart
// must be mixed in here.
std::uint64_t Hash(const Mesh& m) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(m.positions.data(), m.positions.size() * sizeof(Vector3));
    mix(m.normals.data(), m.normals.size() * sizeof(Vector3));
    mix(m.uvs.data(), m.uvs.size() * sizeof(Vector2));
    mix(m.indices.data(), m.indices.size() * sizeof(std::uint32_t));
    mix(m.light.data(), m.light.size() * sizeof(Vector2));
    return h;
}

}  // namespace

std::shared_ptr<const Mesh> TemplateMesh::FromFields(const Fields& f) {
    Mesh m;
    m.positions = ReadPoints<3>(f, "vertices");
    if (m.positions.empty()) return nullptr;
    std::vector<int> indices;
    f.Get("indices", indices);
    // All negative indices become the same value, 4294967295.
    for (int i : indices) m.indices.push_back(i < 0 ? ~0u : static_cast<std::uint32_t>(i));
    m.normals = ReadPoints<3>(f, "normals");
    m.uvs = ReadPoints<2>(f, "uvs");
    m.light = ReadPoints<2>(f, "light");
    m.Complete();

    static std::mutex lock;
    static std::map<std::uint64_t, std::weak_ptr<const Mesh>> shared;
    const std::uint64_t key = Hash(m);
    std::lock_guard guard(lock);
    // An expired entry yields null just as a new one does, and is then filled again. The lock
    // covers both lookup and storing, so two threads cannot each add the same mesh.
    if (auto existing = shared[key].lock()) return existing;
    auto mesh = std::make_shared<const Mesh>(std::move(m));
    shared[key] = mesh;
    return mesh;
}

}  // namespace sf
