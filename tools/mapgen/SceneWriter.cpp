#include "SceneWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "BlockMesh.h"
#include "LightBaker.h"

namespace mapgen {
namespace {
using nlohmann::json;

// Static level geometry is tagged "scene": bullets always stop on it.
constexpr const char* kSceneTag = "scene";
constexpr const char* kSpawnTag = "spwan";
constexpr float kPlayerEyeClearance = 0.1f;
const Rgb kLampGlow{1.0f, 0.86f, 0.58f};
// Degrees under the horizon: from a player's eyes anywhere within the walls, the floor or the
// walls fill every view below this (the foot of the farthest wall is about one degree down),
// so the game need not draw the sky there.
constexpr float kSkyCoveredBelow = -10.0f;

json Vec(float x, float y, float z) { return json::array({x, y, z}); }
json Tint(const Rgb& c) { return json::array({c.r, c.g, c.b}); }

const char* NameOf(Kind k) {
    switch (k) {
        case Kind::Ground: return "Ground";
        case Kind::Perimeter: return "Wall";
        case Kind::Building: return "Building";
        case Kind::Container: return "Container";
        case Kind::Crate: return "Crate";
        case Kind::LowWall: return "Barrier";
        case Kind::Tower: return "Tower";
        case Kind::Barrel: return "Barrel";
        case Kind::Vehicle: return "Vehicle";
        case Kind::VehicleCabin: return "VehicleCabin";
        case Kind::LampPost: return "LampPost";
        case Kind::LampHead: return "Lamp";
    }
    return "Block";
}

// Tiles per metre, laid along each face: the ground's picture spans four metres, a wall's two, a
// crate's one, so a texture's detail shows at its own size whatever the block's.
float Tiling(Kind k) {
    switch (k) {
        case Kind::Ground: return 0.25f;
        case Kind::Container: return 0.4f;
        case Kind::Crate:
        case Kind::LowWall:
        case Kind::Barrel:
        case Kind::Vehicle:
        case Kind::VehicleCabin:
        case Kind::LampPost: return 1.0f;
        default: return 0.5f;
    }
}

void Style(const MapTheme& t, Kind k, std::string& texture, Rgb& tint) {
    switch (k) {
        case Kind::Ground: texture = t.groundTexture; tint = t.groundTint; break;
        case Kind::Perimeter: texture = t.wallTexture; tint = t.wallTint; break;
        case Kind::Building:
        case Kind::Tower: texture = t.blockTexture; tint = t.blockTint; break;
        case Kind::Container: texture = "Game/Textures/Metal"; tint = t.accentTint; break;
        case Kind::Crate:
        case Kind::LowWall: texture = t.coverTexture; tint = t.coverTint; break;
        case Kind::Barrel: texture = "Game/Textures/Rust"; tint = t.accentTint; break;
        case Kind::Vehicle:
        case Kind::VehicleCabin: texture = "Game/Textures/Metal"; tint = {0.8f, 0.8f, 0.8f}; break;
        case Kind::LampPost: texture = "Game/Textures/Metal"; tint = {0.35f, 0.36f, 0.38f}; break;
        case Kind::LampHead: texture.clear(); tint = kLampGlow; break;
    }
}

// Paint of the vehicles, one after another; a cabin takes its vehicle's (the block before it).
Rgb VehiclePaint(const Block& b, int index) {
    static const Rgb paints[] = {{0.62f, 0.12f, 0.10f}, {0.85f, 0.82f, 0.74f}, {0.18f, 0.30f, 0.50f}, {0.30f, 0.34f, 0.26f}};
    return paints[(b.kind == Kind::VehicleCabin ? index - 1 : index) % 4];
}

// How late a surface is drawn: what stands on the ground hides parts of the walls and both hide
// the ground, so drawn in that order the renderer's depth test turns away the hidden pixels
// before they are shaded (the game draws a scene's meshes in the order they were loaded).
int DrawRank(Kind k) {
    switch (k) {
        case Kind::Ground: return 2;
        case Kind::Perimeter: return 1;
        default: return 0;
    }
}

// Blocks drawn alike (picture, colour, tiling, glow) share one mesh in world coordinates.
struct Surface {
    std::string texture;
    Rgb tint;
    float tiling;
    bool glows;
    int rank;  // the earliest of its blocks' DrawRank
    BlockMesh mesh;
};
using Surfaces = std::map<std::string, Surface>;

void AddSurface(Surfaces& surfaces, const Block& b, const BlockMesh& mesh, const std::string& texture, const Rgb& tint, bool glows) {
    const std::string key = texture + "|" + Tint(tint).dump() + "|" + std::to_string(Tiling(b.kind)) + (glows ? "|glow" : "");
    Surface& s = surfaces.try_emplace(key, Surface{texture, tint, Tiling(b.kind), glows, DrawRank(b.kind), {}}).first->second;
    s.rank = std::min(s.rank, DrawRank(b.kind));
    AppendInWorld(b, mesh, s.mesh);
}

json SurfaceNode(const Surface& s, int index) {
    json renderer = {{"type", "MeshRenderer"}, {"vertices", s.mesh.vertices}, {"indices", s.mesh.indices},
                     {"light", s.mesh.light}, {"color", Tint(s.tint)}, {"tiling", s.tiling}};
    if (!s.texture.empty()) renderer["texture"] = s.texture;
    if (s.glows) renderer["emission"] = Tint(kLampGlow);
    return {{"name", "Surface" + std::to_string(index)}, {"layer", 0}, {"components", json::array({renderer})}};
}

// The block as the game knows it: its collider where it stands (its faces, with the arena's
// light baked into their vertices, go to the surface it is drawn with). None for a lamp's head,
// which stops nothing: bullets and soldiers meet its post.
json BlockNode(const MapTheme& t, const Block& b, int index, const LightBaker& light, Surfaces& surfaces) {
    std::string texture;
    Rgb tint{};
    Style(t, b.kind, texture, tint);
    // Containers alternate between the accent colour and two weathered ones.
    if (b.kind == Kind::Container) {
        static const Rgb shades[] = {{0.70f, 0.22f, 0.18f}, {0.20f, 0.42f, 0.62f}, {0.30f, 0.50f, 0.30f}};
        if (index % 3 != 0) tint = shades[index % 3];
    }
    if (b.kind == Kind::Vehicle || b.kind == Kind::VehicleCabin) tint = VehiclePaint(b, index);
    // A drum is drawn round within its box, which stays its collider.
    const BlockMesh mesh = b.kind == Kind::Barrel ? DrumOf(b, index, light, t.seed) : MeshOf(b, light, t.seed);
    AddSurface(surfaces, b, mesh, texture, tint, b.kind == Kind::LampHead);
    if (b.kind == Kind::LampHead) return nullptr;
    return {
        {"name", std::string(NameOf(b.kind)) + std::to_string(index)},
        {"tag", kSceneTag},
        {"layer", 0},
        {"position", Vec(b.x, b.y + b.sy / 2, b.z)},
        {"rotation", Vec(0, b.yaw, 0)},
        {"scale", Vec(b.sx, b.sy, b.sz)},
        {"components", json::array({json{{"type", "BoxCollider"}}})},
    };
}

// The sky material of the arena's palette, which also gives the fog and the ambient light.
json SkyMaterialOf(const SkyPalette& p) {
    const Vec3 toSun = Forward(p.sunPitch, p.sunYaw) * -1;
    return {{"kind", "SkyMaterial"}, {"zenith", Tint(p.zenith)}, {"horizon", Tint(p.horizon)}, {"ground", Tint(p.below)},
            {"sunDirection", Vec(toSun.x, toSun.y, toSun.z)}, {"sunColor", Tint(p.sun)}, {"sunSize", p.sunSize},
            {"fogColor", Tint(p.fog)}, {"fogDensity", p.fogDensity}, {"ambient", Tint(p.ambient)},
            {"coveredBelow", kSkyCoveredBelow}};
}
}  // namespace

std::string SceneJson(const MapTheme& t, const ArenaLayout& layout) {
    json objects = json::array();
    objects.push_back({{"prefab", "Game/Level/LevelSystems"}});
    objects.push_back({{"prefab", "Game/Player/Player"},
                       {"position", Vec(layout.playerStart.x, kPlayerEyeClearance, layout.playerStart.z)},
                       {"rotation", Vec(0, layout.playerStart.yaw, 0)}});
    const SkyPalette& sky = t.sky;
    objects.push_back({{"name", "Sun"},
                       {"rotation", Vec(sky.sunPitch, sky.sunYaw, 0)},
                       {"components", json::array({json{{"type", "Light"}, {"kind", "Directional"}, {"color", Tint(sky.sun)},
                                                        {"intensity", sky.sunIntensity}}})}});

    const LightBaker light(layout.blocks, Forward(sky.sunPitch, sky.sunYaw) * -1);
    json arena = {{"name", t.title}, {"children", json::array()}};
    Surfaces surfaces;
    for (size_t i = 0; i < layout.blocks.size(); ++i)
        if (json node = BlockNode(t, layout.blocks[i], static_cast<int>(i), light, surfaces); !node.is_null())
            arena["children"].push_back(std::move(node));
    std::vector<const Surface*> inDrawOrder;
    for (const auto& [key, surface] : surfaces) inDrawOrder.push_back(&surface);
    std::stable_sort(inDrawOrder.begin(), inDrawOrder.end(), [](const Surface* a, const Surface* b) { return a->rank < b->rank; });
    int surfaceIndex = 0;
    for (const Surface* surface : inDrawOrder) arena["children"].push_back(SurfaceNode(*surface, ++surfaceIndex));
    objects.push_back(arena);

    json spawns = {{"name", "SpawnPoints"}, {"children", json::array()}};
    for (size_t i = 0; i < layout.spawnPoints.size(); ++i) {
        const Point& p = layout.spawnPoints[i];
        spawns["children"].push_back({{"name", "SpawnPoint" + std::to_string(i + 1)},
                                      {"tag", kSpawnTag},
                                      {"position", Vec(p.x, 0.05f, p.z)},
                                      {"rotation", Vec(0, p.yaw, 0)}});
    }
    objects.push_back(spawns);

    json covers = {{"name", "CoverPoints"}, {"children", json::array()}};
    for (size_t i = 0; i < layout.coverPoints.size(); ++i) {
        const Point& p = layout.coverPoints[i];
        covers["children"].push_back({{"name", "Cover" + std::to_string(i + 1)},
                                      {"position", Vec(p.x, 0, p.z)},
                                      {"rotation", Vec(0, p.yaw, 0)},
                                      {"components", json::array({json{{"type", "CoverPoint"}}})}});
    }
    objects.push_back(covers);

    // Last, so the arena's own sky takes the place of the one the level systems put up.
    objects.push_back({{"name", "Sky"}, {"components", json::array({json{{"type", "SkyBox"}, {"material", SkyMaterialOf(sky)}}})}});

    json scene = {{"name", t.scene}, {"title", t.title}, {"halfSize", t.halfSize}, {"objects", objects}};
    return scene.dump();  // compact: the baked meshes are long lists of numbers
}

}  // namespace mapgen
