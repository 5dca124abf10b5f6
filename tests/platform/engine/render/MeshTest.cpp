// The built-in shapes and meshes written in templates.
#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/render/MeshPass.h"
#include "platform/engine/render/PrimitiveMesh.h"
#include "platform/engine/render/TemplateMesh.h"

namespace {

using sf::Mesh;
using sf::Vector3;

struct ShapeCase {
    const char* name;
    Vector3 extent;          // half size of its box
    Vector3 centre{0, 0, 0};  // of its box
    // A point every face looks away from, on the convex shapes; a pipe's bore and a ring's hole
    // face their axis instead.
    std::optional<Vector3> inside = Vector3{0, 0, 0};
    bool distant = false;  // the shape's stand-in for a few pixels across, in its place
};

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

// Every triangle is wound to face the way its vertex normals point, and on the closed convex
// shapes that is away from the centre; the normals are unit length.
TEST_P(PrimitiveShapes, TrianglesAndNormalsFaceOutwards) {
    auto mesh = sf::PrimitiveMesh::Get(GetParam().name);
    ASSERT_NE(mesh, nullptr);
    if (GetParam().distant) mesh = mesh->distant;
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    ASSERT_GT(mesh->indices.size(), 0u);
    for (const Vector3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    Vector3 lo(1e9f), hi(-1e9f);
    for (const Vector3& p : mesh->positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vector3 centre = GetParam().centre;
    EXPECT_NEAR(glm::distance(hi, centre + GetParam().extent), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(lo, centre - GetParam().extent), 0.0f, 1e-4f);
    const bool flat = GetParam().extent.y == 0.0f || GetParam().extent.z == 0.0f;
    int wrong = 0;
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
        const Vector3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                      c = mesh->positions[mesh->indices[t + 2]];
        const Vector3 face = glm::cross(b - a, c - a);
        const Vector3 centroid = (a + b + c) / 3.0f;
        for (int k = 0; k < 3; ++k)
            if (glm::dot(face, mesh->normals[mesh->indices[t + k]]) <= 0) ++wrong;
        if (!flat && GetParam().inside && glm::dot(face, centroid - *GetParam().inside) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    // Culling's bounding sphere holds every vertex.
    for (const Vector3& p : mesh->positions) EXPECT_LE(glm::distance(p, mesh->boundsCenter), mesh->boundsRadius + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveShapes,
                         ::testing::Values(ShapeCase{"Cube", {0.5f, 0.5f, 0.5f}}, ShapeCase{"Sphere", {0.5f, 0.5f, 0.5f}},
                                           ShapeCase{"Capsule", {0.5f, 1.0f, 0.5f}}, ShapeCase{"Cylinder", {0.5f, 1.0f, 0.5f}},
                                           ShapeCase{"Plane", {5.0f, 0.0f, 5.0f}}, ShapeCase{"Quad", {0.5f, 0.5f, 0.0f}},
                                           ShapeCase{"Tube", {0.5f, 1.0f, 0.5f}, {}, std::nullopt},
                                           ShapeCase{"Cone", {0.5f, 1.0f, 0.5f}},
                                           ShapeCase{"Dome", {0.5f, 0.25f, 0.5f}, {0, 0.25f, 0}, Vector3{0, 0.25f, 0}},
                                           ShapeCase{"Ring", {0.5f, 0.0866f, 0.5f}, {}, std::nullopt},
                                           ShapeCase{"TaperedBox", {0.5f, 0.5f, 0.5f}},
                                           ShapeCase{"Wedge", {0.5f, 0.5f, 0.5f}, {}, Vector3{0, -0.2f, -0.2f}},
                                           ShapeCase{"Sphere", {0.5f, 0.5f, 0.5f}, {}, Vector3{0, 0, 0}, true},
                                           ShapeCase{"Capsule", {0.5f, 1.0f, 0.5f}, {}, Vector3{0, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name) + (info.param.distant ? "Distant" : ""); });

// The round shapes give way to their coarse stand-ins only where they are small on screen; a
// copy, which may be reshaped, keeps none.
TEST(PrimitiveMesh, RoundShapesHaveCoarseStandInsForFewPixels) {
    for (const char* name : {"Sphere", "Capsule"}) {
        const auto mesh = sf::PrimitiveMesh::Get(name);
        ASSERT_NE(mesh->distant, nullptr) << name;
        EXPECT_LT(mesh->distant->indices.size() * 3, mesh->indices.size()) << name << ": at most a third of the triangles";
        EXPECT_EQ(mesh->distant->boundsCenter, mesh->boundsCenter) << name;
        EXPECT_NEAR(mesh->distant->boundsRadius, mesh->boundsRadius, 1e-5f) << name;
        const float limit = sf::MeshPass::kDistantBelowPixels;
        EXPECT_EQ(sf::MeshPass::MeshForSize(mesh, limit + 1).get(), mesh.get()) << name;
        EXPECT_EQ(sf::MeshPass::MeshForSize(mesh, limit - 1).get(), mesh->distant.get()) << name;
        EXPECT_EQ(Mesh(*mesh).distant, nullptr) << name;
    }
    const auto cube = sf::PrimitiveMesh::Get("Cube");
    EXPECT_EQ(sf::MeshPass::MeshForSize(cube, 0.5f).get(), cube.get());
}

TEST(PrimitiveMesh, FlatShapesFaceTheirDocumentedWay) {
    for (const Vector3& n : sf::PrimitiveMesh::Get("Plane")->normals) EXPECT_EQ(n, Vector3(0, 1, 0));
    // A quad faces a viewer looking along +Z: its normal points back at the viewer.
    for (const Vector3& n : sf::PrimitiveMesh::Get("Quad")->normals) EXPECT_EQ(n, Vector3(0, 0, -1));
    EXPECT_EQ(sf::PrimitiveMesh::Get("Teapot"), nullptr);
}

// The pipe's bore and the ring's hole are seen from the inside: there the normals face the axis.
// Every normal points out of the material, away from the nearest point of the shape's core
// (the middle of the pipe's wall, the ring's rim circle).
TEST(PrimitiveMesh, HollowShapesFaceOutOfTheirMaterial) {
    const struct {
        const char* name;
        float coreRadius;
        float coreHalfHeight;
    } cases[] = {{"Tube", 0.45f, 0.9f}, {"Ring", 0.4f, 0.0f}};
    for (const auto& c : cases) {
        const auto mesh = sf::PrimitiveMesh::Get(c.name);
        ASSERT_NE(mesh, nullptr) << c.name;
        int wrong = 0, bore = 0;
        for (size_t i = 0; i < mesh->positions.size(); ++i) {
            const Vector3 p = mesh->positions[i];
            const Vector3 radial = glm::normalize(Vector3(p.x, 0, p.z));
            const Vector3 core = radial * c.coreRadius + Vector3(0, glm::clamp(p.y, -c.coreHalfHeight, c.coreHalfHeight), 0);
            if (glm::dot(mesh->normals[i], p - core) <= 0) ++wrong;
            if (glm::dot(mesh->normals[i], radial) < -0.5f) ++bore;
        }
        EXPECT_EQ(wrong, 0) << c.name;
        EXPECT_GT(bore, 0) << c.name << " has an inside";
    }
}

TEST(TemplateMesh, BuildsNormalsDropsBadIndicesAndSharesEqualMeshes) {
    // One square in the XZ plane wound to face up, plus a triangle pointing past the vertices.
    const auto json = nlohmann::json::parse(R"({
        "vertices": [[0,0,0], [0,0,1], [1,0,1], [1,0,0]],
        "indices": [0,1,2, 0,2,3, 0,1,9],
        "uvs": [[0,0], [0,1], [1,1], [1,0]]})");
    const auto mesh = sf::TemplateMesh::FromFields(sf::Fields(json));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->indices.size(), 6u);
    ASSERT_EQ(mesh->normals.size(), 4u);
    for (const Vector3& n : mesh->normals) EXPECT_NEAR(glm::distance(n, Vector3(0, 1, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(mesh->uvs[2], sf::Vector2(1, 1));

    EXPECT_EQ(sf::TemplateMesh::FromFields(sf::Fields(json)), mesh) << "copies of one template draw as one mesh";
    const auto flat = nlohmann::json::parse(R"({"vertices": [[0,0,0],[0,0,1],[1,0,1]], "indices": [0,1,2], "uvs": [0,0, 0,1, 1,1]})");
    const auto other = sf::TemplateMesh::FromFields(sf::Fields(flat));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, mesh);
    EXPECT_EQ(other->uvs[1], sf::Vector2(0, 1));
    EXPECT_EQ(sf::TemplateMesh::FromFields(sf::Fields(nlohmann::json::parse(R"({"mesh": "Cube"})"))), nullptr);
}

TEST(TemplateMesh, ReadsFlatListsAndTheBakedLight) {
    const auto lit = nlohmann::json::parse(R"({"vertices": [0,0,0, 0,0,1, 1,0,1], "indices": [0,1,2], "light": [1,1, 0.5,0, 0.25,1]})");
    const auto mesh = sf::TemplateMesh::FromFields(sf::Fields(lit));
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->positions.size(), 3u);
    EXPECT_EQ(mesh->positions[2], Vector3(1, 0, 1));
    ASSERT_EQ(mesh->light.size(), 3u);
    EXPECT_EQ(mesh->light[1], sf::Vector2(0.5f, 0));
    auto shaded = lit;
    shaded["light"] = {0, 0, 0, 0, 0, 0};
    EXPECT_NE(sf::TemplateMesh::FromFields(sf::Fields(shaded)), mesh) << "the same shape lit otherwise is another mesh";
}

}  // namespace
