#include "BlockMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "CellMerge.h"
#include "Weathering.h"

namespace mapgen {
namespace {
constexpr float kCell = 3.0f;        // metres between the light's vertices: finer costs the software renderer
constexpr int kMaxCells = 96;        // along one side of a face
constexpr int kMaxMergedCells = 4;   // along one side of a joined piece (CellMerge.h: the fog)
constexpr float kEdgeInset = 0.06f;  // metres: light at a face's rim is read just inside it
constexpr int kDrumSides = 12;
constexpr float kPi = 3.14159265f;

struct Face {
    Vec3 normal, u, v;  // cross(u, v) == normal, so the triangles face outwards
};

const Face kSides[] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

Vec3 Scaled(Vec3 a, Vec3 s) { return {a.x * s.x, a.y * s.y, a.z * s.z}; }
float Length(Vec3 axis, Vec3 size) { return std::abs(Dot(axis, size)); }
float Rounded(float v, float step) { return std::round(v / step) * step; }

// The light `l` read at `world` on a surface facing `normal`, with the surface's wear: it darkens
// the surface's colour, which is the same as dimming both lights on it.
std::array<float, 2> Worn(const BakedLight& l, Vec3 world, Vec3 normal, unsigned seed) {
    const float wear = Grime(world, normal, seed);
    return {Rounded(l.sky * wear, 1e-3f), Rounded(l.sun * wear, 1e-3f)};
}

void PushLight(BlockMesh& out, const LightBaker& light, Vec3 world, Vec3 normal, unsigned seed, int own = -1) {
    const std::array<float, 2> l = Worn(light.At(world, normal, own), world, normal, seed);
    out.light.insert(out.light.end(), l.begin(), l.end());
}

void PushVertex(BlockMesh& out, Vec3 local) {
    for (float x : {local.x, local.y, local.z}) out.vertices.push_back(Rounded(x, 1e-4f));
}

class Builder {
public:
    Builder(const Block& b, const LightBaker& light, unsigned seed, float tolerance)
        : size_{b.sx, b.sy, b.sz}, centre_{b.x, b.y + b.sy / 2, b.z}, yaw_(b.yaw), light_(light), seed_(seed), tolerance_(tolerance) {}

    // `span`: the share of the face's middle that is drawn.
    void AddFace(const Face& f, float span) {
        const float lu = Length(f.u, size_) * span, lv = Length(f.v, size_) * span;
        PlannedFace p;
        p.grid.nu = std::clamp(static_cast<int>(std::ceil(lu / kCell)), 1, kMaxCells);
        p.grid.nv = std::clamp(static_cast<int>(std::ceil(lv / kCell)), 1, kMaxCells);
        const Vec3 worldNormal = Normalized(Yawed(f.normal, yaw_));
        for (int i = 0; i <= p.grid.nu; ++i)
            for (int j = 0; j <= p.grid.nv; ++j) {
                const float a = (static_cast<float>(i) / p.grid.nu - 0.5f) * span, c = (static_cast<float>(j) / p.grid.nv - 0.5f) * span;
                p.local.push_back(f.normal * 0.5f + f.u * a + f.v * c);
                // Read the light a little inside the rim, off whatever the block stands on.
                const float ia = std::clamp(a, (-0.5f + kEdgeInset / lu) * span, (0.5f - kEdgeInset / lu) * span);
                const float ic = std::clamp(c, (-0.5f + kEdgeInset / lv) * span, (0.5f - kEdgeInset / lv) * span);
                const Vec3 sample = f.normal * 0.5f + f.u * ia + f.v * ic;
                const Vec3 world = centre_ + Yawed(Scaled(sample, size_), yaw_);
                const BakedLight l = light_.At(world, worldNormal);
                p.grid.light.push_back({l.sky, l.sun});
                p.worn.push_back(Worn(l, world, worldNormal, seed_));
            }
        p.pieces = MergeCells(p.grid, tolerance_, kMaxMergedCells);
        faces_.push_back(std::move(p));
    }

    // Each piece drawn with every grid point on its rim that is a corner of another piece, of
    // this face or of the one across the block's edge: no vertex sits in the middle of another
    // triangle's edge, so the block stays closed at every pixel.
    BlockMesh Take() {
        std::set<Key> corners;
        for (const PlannedFace& p : faces_)
            for (const CellRect& r : p.pieces)
                for (int i : {r.i0, r.i1})
                    for (int j : {r.j0, r.j1}) corners.insert(KeyOf(p.local[Index(p, i, j)]));
        BlockMesh out;
        for (const PlannedFace& p : faces_) {
            std::vector<std::int64_t> vertexOf(p.local.size(), -1);
            for (const CellRect& r : p.pieces) {
                std::vector<GridPoint> outline;
                auto visit = [&](int i, int j) {
                    const bool corner = (i == r.i0 || i == r.i1) && (j == r.j0 || j == r.j1);
                    if (corner || corners.count(KeyOf(p.local[Index(p, i, j)]))) outline.push_back({i, j});
                };
                for (int i = r.i0; i < r.i1; ++i) visit(i, r.j0);
                for (int j = r.j0; j < r.j1; ++j) visit(r.i1, j);
                for (int i = r.i1; i > r.i0; --i) visit(i, r.j1);
                for (int j = r.j1; j > r.j0; --j) visit(r.i0, j);
                for (std::uint32_t k : TriangulateOutline(outline)) {
                    const size_t g = Index(p, outline[k].i, outline[k].j);
                    if (vertexOf[g] < 0) {
                        vertexOf[g] = static_cast<std::int64_t>(out.vertices.size() / 3);
                        PushVertex(out, p.local[g]);
                        out.light.insert(out.light.end(), p.worn[g].begin(), p.worn[g].end());
                    }
                    out.indices.push_back(static_cast<std::uint32_t>(vertexOf[g]));
                }
            }
        }
        return out;
    }

private:
    struct PlannedFace {
        LightGrid grid;                         // the arena's light alone: what the cells are joined by
        std::vector<std::array<float, 2>> worn;  // with the wear, as each vertex is drawn
        std::vector<Vec3> local;  // the grid's points in the unit cube
        std::vector<CellRect> pieces;
    };
    using Key = std::array<long, 3>;
    static size_t Index(const PlannedFace& p, int i, int j) { return static_cast<size_t>(i * (p.grid.nv + 1) + j); }
    // A point as written (PushVertex's rounding), so the faces either side of an edge agree on it.
    static Key KeyOf(Vec3 local) { return {std::lround(local.x * 1e4f), std::lround(local.y * 1e4f), std::lround(local.z * 1e4f)}; }

    Vec3 size_, centre_;
    float yaw_;
    const LightBaker& light_;
    unsigned seed_;
    float tolerance_;
    std::vector<PlannedFace> faces_;
};

}  // namespace

// What nobody sees: the ground's edge beyond the walls and its sides, the walls' outer faces.
bool Seen(const Block& block, const Face& f) {
    if (block.kind == Kind::Ground) return f.normal.y > 0;
    if (block.kind == Kind::Perimeter) return Dot(Yawed(f.normal, block.yaw), {block.x, 0, block.z}) <= 0;
    return true;
}

BlockMesh MeshOf(const Block& block, const LightBaker& light, unsigned seed, float lightTolerance) {
    Builder b(block, light, seed, lightTolerance);
    // The ground is drawn to the walls' outer faces.
    const float groundSpan = (block.sx - 2 * kGroundBeyondWalls) / block.sx;
    for (const Face& f : kSides)
        if (Seen(block, f)) b.AddFace(f, block.kind == Kind::Ground ? groundSpan : 1.0f);
    return b.Take();
}

BlockMesh DrumOf(const Block& block, int own, const LightBaker& light, unsigned seed) {
    BlockMesh out;
    const Vec3 size{block.sx, block.sy, block.sz}, centre{block.x, block.y + block.sy / 2, block.z};
    auto world = [&](Vec3 local) { return centre + Yawed(Scaled(local, size), block.yaw); };
    const float rimInset = 0.5f - kEdgeInset / block.sy;  // light read just inside the top and the foot
    for (int k = 0; k < kDrumSides; ++k) {
        const float a0 = 2 * kPi * k / kDrumSides, a1 = 2 * kPi * (k + 1) / kDrumSides, mid = (a0 + a1) / 2;
        // Each side its own four vertices, so it keeps its own normal (and its picture one way).
        const Vec3 normal = Normalized(Yawed({std::cos(mid), 0, std::sin(mid)}, block.yaw));
        const auto first = static_cast<std::uint32_t>(out.vertices.size() / 3);
        for (float a : {a0, a1})
            for (float y : {-0.5f, 0.5f}) {
                const Vec3 rim{0.5f * std::cos(a), y, 0.5f * std::sin(a)};
                PushVertex(out, rim);
                PushLight(out, light, world({rim.x, y * 2 * rimInset, rim.z}), normal, seed, own);
            }
        // first: a0 foot, +1: a0 top, +2: a1 foot, +3: a1 top; wound to face outwards.
        out.indices.insert(out.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    const auto middle = static_cast<std::uint32_t>(out.vertices.size() / 3);
    PushVertex(out, {0, 0.5f, 0});
    PushLight(out, light, world({0, 0.5f, 0}), {0, 1, 0}, seed, own);
    for (int k = 0; k < kDrumSides; ++k) {
        const float a = 2 * kPi * k / kDrumSides;
        PushVertex(out, {0.5f * std::cos(a), 0.5f, 0.5f * std::sin(a)});
        PushLight(out, light, world({0.45f * std::cos(a), 0.5f, 0.45f * std::sin(a)}), {0, 1, 0}, seed, own);
    }
    for (int k = 0; k < kDrumSides; ++k) {
        const auto rim = middle + 1 + static_cast<std::uint32_t>(k), next = middle + 1 + static_cast<std::uint32_t>((k + 1) % kDrumSides);
        out.indices.insert(out.indices.end(), {middle, next, rim});
    }
    return out;
}

void AppendInWorld(const Block& block, const BlockMesh& mesh, BlockMesh& into) {
    const auto first = static_cast<std::uint32_t>(into.vertices.size() / 3);
    const Vec3 size{block.sx, block.sy, block.sz}, centre{block.x, block.y + block.sy / 2, block.z};
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const Vec3 world = centre + Yawed(Scaled({mesh.vertices[i], mesh.vertices[i + 1], mesh.vertices[i + 2]}, size), block.yaw);
        for (float x : {world.x, world.y, world.z}) into.vertices.push_back(Rounded(x, 1e-3f));
    }
    for (std::uint32_t i : mesh.indices) into.indices.push_back(first + i);
    into.light.insert(into.light.end(), mesh.light.begin(), mesh.light.end());
}

}  // namespace mapgen
