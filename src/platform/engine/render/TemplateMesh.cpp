#include "platform/engine/render/TemplateMesh.h"

#include <cstring>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace sf {
namespace {

// "uvs" as pairs ([[u, v], ...]) or as one flat list of numbers.
std::vector<Vector2> ReadUvs(const Fields& f) {
    std::vector<Vector2> uvs;
    if (!f.Has("uvs")) return uvs;
    const auto& node = f.Json().at("uvs");
    if (!node.is_array()) return uvs;
    std::vector<float> flat;
    for (const auto& e : node) {
        if (e.is_array() && e.size() >= 2 && e[0].is_number() && e[1].is_number())
            uvs.emplace_back(e[0].get<float>(), e[1].get<float>());
        else if (e.is_number())
            flat.push_back(e.get<float>());
    }
    for (size_t i = 0; i + 1 < flat.size(); i += 2) uvs.emplace_back(flat[i], flat[i + 1]);
    return uvs;
}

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
    return h;
}

}  // namespace

std::shared_ptr<const Mesh> TemplateMesh::FromFields(const Fields& f) {
    Mesh m;
    f.Get("vertices", m.positions);
    if (m.positions.empty()) return nullptr;
    std::vector<int> indices;
    f.Get("indices", indices);
    for (int i : indices) m.indices.push_back(i < 0 ? ~0u : static_cast<std::uint32_t>(i));
    f.Get("normals", m.normals);
    m.uvs = ReadUvs(f);
    m.Complete();

    static std::mutex lock;
    static std::map<std::uint64_t, std::weak_ptr<const Mesh>> shared;
    const std::uint64_t key = Hash(m);
    std::lock_guard guard(lock);
    if (auto existing = shared[key].lock()) return existing;
    auto mesh = std::make_shared<const Mesh>(std::move(m));
    shared[key] = mesh;
    return mesh;
}

}  // namespace sf
