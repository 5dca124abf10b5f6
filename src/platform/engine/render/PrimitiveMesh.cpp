#include "platform/engine/render/PrimitiveMesh.h"

#include <cmath>
#include <map>
#include <string>

namespace sf {
namespace {

constexpr float kPi = 3.14159265358979f;

std::uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Adds the triangle wound to face along `outward`; degenerate triangles (at poles) are skipped.
void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    const Vector3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(n, n) < 1e-12f) return;
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A square face: `right` and `up` are half extents as a viewer outside the face sees them.
void AddQuad(Mesh& m, Vector3 centre, Vector3 right, Vector3 up, Vector3 normal) {
    const std::uint32_t a = AddVertex(m, centre - right - up, normal, {0, 0});
    const std::uint32_t b = AddVertex(m, centre + right - up, normal, {1, 0});
    const std::uint32_t c = AddVertex(m, centre + right + up, normal, {1, 1});
    const std::uint32_t d = AddVertex(m, centre - right + up, normal, {0, 1});
    AddTriangle(m, a, b, c, normal);
    AddTriangle(m, a, c, d, normal);
}

// One ring of a surface of revolution around Y: radius, height, the normal in the (radial, Y)
// plane, and the texture row.
struct ProfilePoint {
    float radius, y, normalRadial, normalY, v;
};

void Lathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 radial{std::cos(a), 0, std::sin(a)};
            AddVertex(m, radial * p.radius + Vector3{0, p.y, 0},
                      SafeNormalize(radial * p.normalRadial + Vector3{0, p.normalY, 0}, vec::Up),
                      {static_cast<float>(s) / static_cast<float>(segments), p.v});
        }
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = first + r * columns + s, b = a + 1, d = a + columns, c = d + 1;
            const Vector3 outward = m.normals[a] + m.normals[b] + m.normals[c] + m.normals[d];
            AddTriangle(m, a, b, c, outward);
            AddTriangle(m, a, c, d, outward);
        }
}

void Disc(Mesh& m, float y, float radius, Vector3 normal, int segments) {
    const std::uint32_t centre = AddVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(m, {std::cos(a) * radius, y, std::sin(a) * radius}, normal,
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        AddTriangle(m, centre, first + s, first + s + 1, normal);
}

// A flat-faced ring between two radii at height y, facing `normalY` (+1 up, -1 down).
void Annulus(Mesh& m, float y, float inner, float outer, float normalY, int segments) {
    Lathe(m, {{outer, y, 0, normalY, 1}, {inner, y, 0, normalY, 0}}, segments);
}

// A convex six-faced solid from its bottom corners and its top corners, each listed (-X -Z),
// (+X -Z), (+X +Z), (-X +Z); faces are flat, and a face that a collapsed top edge makes a
// triangle (or nothing) keeps only what has area.
void Hexahedron(Mesh& m, const Vector3 (&bottom)[4], const Vector3 (&top)[4]) {
    Vector3 inside{0, 0, 0};  // the corners' average, which a face never passes through
    for (int i = 0; i < 4; ++i) inside += (bottom[i] + top[i]) / 8.0f;
    const auto face = [&m, inside](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        Vector3 normal = glm::cross(c - a, d - b);
        if (glm::dot(normal, normal) < 1e-12f) return;
        normal = glm::normalize(normal);
        if (glm::dot(normal, (a + b + c + d) / 4.0f - inside) < 0) normal = -normal;
        const std::uint32_t ia = AddVertex(m, a, normal, {0, 0}), ib = AddVertex(m, b, normal, {1, 0}),
                            ic = AddVertex(m, c, normal, {1, 1}), id = AddVertex(m, d, normal, {0, 1});
        AddTriangle(m, ia, ib, ic, normal);
        AddTriangle(m, ia, ic, id, normal);
    };
    face(bottom[0], bottom[1], bottom[2], bottom[3]);
    face(top[0], top[1], top[2], top[3]);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        face(bottom[i], bottom[j], top[j], top[i]);
    }
}

// The corners of a 1 x 1 face at height y, `depth` deep in Z around `centreZ`.
void FaceCorners(Vector3 (&corners)[4], float y, float depth, float centreZ) {
    const float back = centreZ - depth * 0.5f, front = centreZ + depth * 0.5f;
    corners[0] = {-0.5f, y, back};
    corners[1] = {0.5f, y, back};
    corners[2] = {0.5f, y, front};
    corners[3] = {-0.5f, y, front};
}

Mesh Finish(Mesh m) {
    m.RecalculateBounds();
    return m;
}

// A 1 x 1 x 1 box whose top face is `topDepth` deep (Z) around `topCentreZ`.
Mesh NarrowedBox(float topDepth, float topCentreZ) {
    Vector3 bottom[4], top[4];
    FaceCorners(bottom, -0.5f, 1.0f, 0.0f);
    FaceCorners(top, 0.5f, topDepth, topCentreZ);
    Mesh m;
    Hexahedron(m, bottom, top);
    return Finish(std::move(m));
}

}  // namespace

Mesh PrimitiveMesh::Cube() {
    Mesh m;
    const Vector3 faces[6] = {vec::Right, -vec::Right, vec::Up, -vec::Up, vec::Forward, -vec::Forward};
    for (const Vector3& n : faces) {
        const Vector3 up = std::abs(n.y) > 0.5f ? vec::Forward : vec::Up;
        const Vector3 right = glm::cross(n, up);
        AddQuad(m, n * 0.5f, right * 0.5f, up * 0.5f, n);
    }
    return Finish(std::move(m));
}

Mesh PrimitiveMesh::Sphere(int segments, int rings) {
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        const float a = kPi * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({0.5f * std::sin(a), 0.5f * std::cos(a), std::sin(a), std::cos(a),
                           1.0f - static_cast<float>(r) / static_cast<float>(rings)});
    }
    Mesh m;
    Lathe(m, profile, segments);
    return Finish(std::move(m));
}

Mesh PrimitiveMesh::Capsule(int segments, int capRings) {
    // Top half sphere around y = +0.5, then the bottom one around y = -0.5; the straight part is
    // the band between their equators.
    std::vector<ProfilePoint> profile;
    for (int half = 0; half < 2; ++half)
        for (int r = 0; r <= capRings; ++r) {
            const float a = kPi * 0.5f * (static_cast<float>(r) / static_cast<float>(capRings) + static_cast<float>(half));
            const float centre = half == 0 ? 0.5f : -0.5f;
            const float y = centre + 0.5f * std::cos(a);
            profile.push_back({0.5f * std::sin(a), y, std::sin(a), std::cos(a), (y + 1.0f) * 0.5f});
        }
    Mesh m;
    Lathe(m, profile, segments);
    return Finish(std::move(m));
}

Mesh PrimitiveMesh::Cylinder(int segments) {
    Mesh m;
    Lathe(m, {{0.5f, 1.0f, 1, 0, 1}, {0.5f, -1.0f, 1, 0, 0}}, segments);
    Disc(m, 1.0f, 0.5f, vec::Up, segments);
    Disc(m, -1.0f, 0.5f, -vec::Up, segments);
    return Finish(std::move(m));
}

Mesh PrimitiveMesh::Tube(int segments) {
    constexpr float kOuter = 0.5f, kInner = 0.4f;
    Mesh m;
    Lathe(m, {{kOuter, 1.0f, 1, 0, 1}, {kOuter, -1.0f, 1, 0, 0}}, segments);
    Lathe(m, {{kInner, -1.0f, -1, 0, 0}, {kInner, 1.0f, -1, 0, 1}}, segments);
    Annulus(m, 1.0f, kInner, kOuter, 1, segments);
    Annulus(m, -1.0f, kInner, kOuter, -1, segments);
    return Finish(std::move(m));
}

Mesh PrimitiveMesh::Cone(int segments) {
    // The side's normal leans up by the slope: 0.5 out over 2 up.
    const float lean = 0.5f / 2.0f;
    Mesh m;
    Lathe(m, {{0.5f, -1.0f, 1, lean, 0}, {0.0f, 1.0f, 1, lean, 1}}, segments);
    Disc(m, -1.0f, 0.5f, -vec::Up, segments);
    return Finish(std::move(m));
}

Mesh PrimitiveMesh::Dome(int segments, int rings) {
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        const float a = kPi * 0.5f * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({0.5f * std::sin(a), 0.5f * std::cos(a), std::sin(a), std::cos(a),
                           1.0f - static_cast<float>(r) / static_cast<float>(rings)});
    }
    Mesh m;
    Lathe(m, profile, segments);
    Disc(m, 0.0f, 0.5f, -vec::Up, segments);
    return Finish(std::move(m));
}

Mesh PrimitiveMesh::Ring(int segments, int sides) {
    constexpr float kCentre = 0.4f, kThickness = 0.1f;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= sides; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        profile.push_back({kCentre + kThickness * std::cos(a), kThickness * std::sin(a), std::cos(a), std::sin(a),
                           static_cast<float>(i) / static_cast<float>(sides)});
    }
    Mesh m;
    Lathe(m, profile, segments);
    return Finish(std::move(m));
}

Mesh PrimitiveMesh::TaperedBox() { return NarrowedBox(0.5f, 0.0f); }

Mesh PrimitiveMesh::Wedge() { return NarrowedBox(0.0f, -0.5f); }

Mesh PrimitiveMesh::Plane(int cells) {
    Mesh m;
    const auto columns = static_cast<std::uint32_t>(cells + 1);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const Vector2 uv{static_cast<float>(x) / static_cast<float>(cells), static_cast<float>(z) / static_cast<float>(cells)};
            AddVertex(m, {uv.x * 10.0f - 5.0f, 0, uv.y * 10.0f - 5.0f}, vec::Up, uv);
        }
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells); ++z)
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells); ++x) {
            const std::uint32_t a = z * columns + x, b = a + 1, d = a + columns, c = d + 1;
            AddTriangle(m, a, b, c, vec::Up);
            AddTriangle(m, a, c, d, vec::Up);
        }
    return Finish(std::move(m));
}

Mesh PrimitiveMesh::Quad() {
    Mesh m;
    AddQuad(m, {0, 0, 0}, vec::Right * 0.5f, vec::Up * 0.5f, -vec::Forward);
    return Finish(std::move(m));
}

namespace {
// The round shapes' stand-ins for a few pixels across: the soldiers are built of them, and the
// software rasteriser sets up every triangle on the game thread.
// A head keeps twelve sides, so its outline stays within a pixel of round at the largest size it
// is drawn coarse; limbs are narrower and keep eight. Multiples of four keep the full width
// along both axes.
constexpr int kDistantSphereSegments = 12;
constexpr int kDistantSphereRings = 6;
constexpr int kDistantCapsuleSegments = 8;
constexpr int kDistantCapRings = 2;

std::shared_ptr<const Mesh> WithDistant(Mesh near, Mesh far) {
    near.distant = std::make_shared<const Mesh>(std::move(far));
    return std::make_shared<const Mesh>(std::move(near));
}
}  // namespace

std::shared_ptr<const Mesh> PrimitiveMesh::Get(std::string_view name) {
    static const std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes = {
        {kCube, std::make_shared<const Mesh>(Cube())},
        {kSphere, WithDistant(Sphere(), Sphere(kDistantSphereSegments, kDistantSphereRings))},
        {kCapsule, WithDistant(Capsule(), Capsule(kDistantCapsuleSegments, kDistantCapRings))},
        {kCylinder, std::make_shared<const Mesh>(Cylinder())},
        {kPlane, std::make_shared<const Mesh>(Plane())},       {kQuad, std::make_shared<const Mesh>(Quad())},
        {kTube, std::make_shared<const Mesh>(Tube())},         {kCone, std::make_shared<const Mesh>(Cone())},
        {kDome, std::make_shared<const Mesh>(Dome())},         {kRing, std::make_shared<const Mesh>(Ring())},
        {kTaperedBox, std::make_shared<const Mesh>(TaperedBox())}, {kWedge, std::make_shared<const Mesh>(Wedge())},
    };
    auto it = meshes.find(name);
    return it == meshes.end() ? nullptr : it->second;
}

}  // namespace sf
