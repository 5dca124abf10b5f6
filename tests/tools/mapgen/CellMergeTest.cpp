// Light cells joined where the light allows it: pieces never cross a shadow's edge, never grow
// past their size limit, and the triangles drawn over them leave no crack between pieces (no
// vertex in the middle of another triangle's edge) and no flat triangle.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "BlockMesh.h"
#include "CellMerge.h"
#include "LightBaker.h"

namespace mapgen {
namespace {

// Light is sampled at the cells' corners, not in the cells, so a grid of 4 x 3 cells holds 5 x 4 =
// 20 samples. The j index runs fastest: corner (i, j) is at i * (nv + 1) + j.
LightGrid GridOf(int nu, int nv, const std::function<std::array<float, 2>(int, int)>& light) {
    LightGrid g;
    g.nu = nu;
    g.nv = nv;
    for (int i = 0; i <= nu; ++i)
        for (int j = 0; j <= nv; ++j) g.light.push_back(light(i, j));
    return g;
}

// Adds up the cells under all pieces. The upper bounds i1 and j1 are exclusive, so a piece from 0
// to 2 by 0 to 3 counts 6.
int Cells(const std::vector<CellRect>& pieces) {
    int n = 0;
    for (const CellRect& r : pieces) n += (r.i1 - r.i0) * (r.j1 - r.j0);
    return n;
}

TEST(CellMerge, PiecesFollowTheLight) {
    struct Case {
        const char* what;
        LightGrid grid;
        float tolerance;
        int maxCells;
        size_t pieces;
    };
    // The expected counts follow from the grids. Four by four cells with a limit of 2 make four 2
    // x 2 pieces. With the shadow's edge, column 0 is wholly dark, column 1 holds the whole step
    // and columns 2 and 3 are wholly lit, which makes three pieces. The slope changes evenly in
    // both directions, so blending the four outer corners gives back each sample between them.
    const Case cases[] = {
        {"even light: one piece", GridOf(4, 3, [](int, int) { return std::array<float, 2>{0.9f, 1.0f}; }), 0.01f, 4, 1},
        {"even light, pieces at most 2 cells a side", GridOf(4, 4, [](int, int) { return std::array<float, 2>{1, 1}; }), 0.01f, 2, 4},
        {"a smooth slope is drawn by its corners", GridOf(4, 2, [](int i, int j) { return std::array<float, 2>{0.5f + 0.1f * i, 0.2f * j}; }), 0.01f, 4, 1},
        {"a shadow's edge between columns 1 and 2", GridOf(4, 2, [](int i, int) { return std::array<float, 2>{1, i <= 1 ? 0.0f : 1.0f}; }), 0.01f, 4, 3},
        {"no tolerance: none joined", GridOf(3, 2, [](int, int) { return std::array<float, 2>{1, 1}; }), -1, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pieces = MergeCells(c.grid, c.tolerance, c.maxCells);
        EXPECT_EQ(pieces.size(), c.pieces);
        EXPECT_EQ(Cells(pieces), c.grid.nu * c.grid.nv) << "every cell in exactly one piece";
        // The cell count alone would miss an overlap balanced by a gap of the same size; recording
        // each cell shows the overlap.
        std::set<std::pair<int, int>> seen;
        for (const CellRect& r : pieces) {
            EXPECT_LE(r.i1 - r.i0, c.maxCells);
            EXPECT_LE(r.j1 - r.j0, c.maxCells);
            for (int i = r.i0; i < r.i1; ++i)
                for (int j = r.j0; j < r.j1; ++j) EXPECT_TRUE(seen.insert({i, j}).second) << "cell " << i << "," << j << " twice";
        }
    }
    // A step of one vertex in the middle (a post's shadow) keeps the cells around it apart.
    const LightGrid spot = GridOf(4, 4, [](int i, int j) { return std::array<float, 2>{1, i == 2 && j == 2 ? 0.0f : 1.0f}; });
    for (const CellRect& r : MergeCells(spot, 0.01f, 4)) {
        // The comparisons are strict: a piece may have the dark vertex on its rim, but not in its
        // interior, where no corner would carry its light.
        const bool covers = r.i0 < 2 && r.i1 > 2 && r.j0 < 2 && r.j1 > 2;
        EXPECT_FALSE(covers) << "a piece hides the dark vertex inside it";
    }
}

// Positive when a, b, c turn from the i axis towards the j axis, zero when they lie on one line.
// Whole numbers keep the test for flat triangles exact: (0,0), (4,0), (4,2) gives 4 * 2 - 0 * 4 =
// 8.
long TwiceArea(GridPoint a, GridPoint b, GridPoint c) { return static_cast<long>(b.i - a.i) * (c.j - a.j) - static_cast<long>(b.j - a.j) * (c.i - a.i); }

TEST(CellMerge, AnOutlineWithPointsOnItsSidesIsCoveredByUprightTriangles) {
    const std::vector<std::vector<GridPoint>> outlines = {
        {{0, 0}, {4, 0}, {4, 2}, {0, 2}},                                  // a bare rectangle
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 2}, {0, 2}},          // points along one side
        {{0, 0}, {2, 0}, {4, 0}, {4, 1}, {4, 2}, {2, 2}, {0, 2}, {0, 1}},  // on every side
        {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 3}, {0, 2}, {0, 1}},  // a strip, both long sides
    };
    for (const auto& outline : outlines) {
        SCOPED_TRACE(outline.size());
        const auto tris = TriangulateOutline(outline);
        // A polygon of n corners splits into n - 2 triangles, and points along a straight side
        // count as corners too: 7 points give 5 triangles, 15 indices.
        ASSERT_EQ(tris.size(), 3 * (outline.size() - 2));
        long area = 0;
        std::set<std::uint32_t> used;
        for (size_t t = 0; t < tris.size(); t += 3) {
            const long a = TwiceArea(outline[tris[t]], outline[tris[t + 1]], outline[tris[t + 2]]);
            EXPECT_GT(a, 0) << "triangle " << t / 3 << " is flat or wound the other way";
            area += a;
            used.insert(tris.begin() + static_cast<std::ptrdiff_t>(t), tris.begin() + static_cast<std::ptrdiff_t>(t + 3));
        }
        // For the bare 4 x 2 rectangle the four terms are 0, 8, 8 and 0, so 16. Since each
        // triangle is also checked to be positive, an overlap cannot be cancelled by a triangle
        // wound the other way.
        long outlineArea = 0;  // the shoelace formula, twice the area
        for (size_t k = 0; k < outline.size(); ++k) {
            const GridPoint a = outline[k], b = outline[(k + 1) % outline.size()];
            outlineArea += static_cast<long>(a.i) * b.j - static_cast<long>(b.i) * a.j;
        }
        EXPECT_EQ(area, outlineArea) << "the triangles cover the outline once";
        // An unused rim point would lie on some triangle's edge, the very crack these triangles
        // have to avoid.
        EXPECT_EQ(used.size(), outline.size()) << "a point on the rim is no triangle's corner";
    }
}

// A block in light with shadow and open sky across its faces: every piece's corners meet the
// corners of its neighbours, on its own face and across the block's edges.
TEST(CellMerge, AJoinedBlockHasNoVertexInTheMiddleOfAnEdge) {
    const Vec3 lowWest = Normalized({-1, 0.6f, 0.2f});
    const std::vector<Block> blocks = {{Kind::Ground, 0, -1, 0, 60, 1, 60, 0, false},
                                       {Kind::Building, 0, 0, 0, 14, 9, 12, 0, false},
                                       {Kind::Tower, -9, 0, 0, 1.6f, 12, 1.6f, 0, false}};
    // The tower stands to the west, where the sun is, so its shadow falls across the building and
    // gives the joining an edge to stop at.
    const LightBaker light(blocks, lowWest);
    // The negative tolerance joins nothing, so `fine` is the same block cell by cell and serves as
    // the reference for count and area.
    const BlockMesh joined = MeshOf(blocks[1], light, 1, 0.15f), fine = MeshOf(blocks[1], light, 1, -1);
    ASSERT_LT(joined.indices.size(), fine.indices.size()) << "nothing was joined: the case shows nothing";
    // 36 indices are 12 triangles, two for each face of a box; a mesh with no more than that would
    // have hardly any seams to examine.
    ASSERT_GT(joined.indices.size(), 12u * 3) << "everything was joined: the case shows no seams";
    using P = std::tuple<long, long, long>;
    auto at = [&](std::uint32_t i) {
        return Vec3{joined.vertices[3 * i], joined.vertices[3 * i + 1], joined.vertices[3 * i + 2]};
    };
    std::set<P> points;
    for (size_t v = 0; v < joined.vertices.size() / 3; ++v) {
        const Vec3 p = at(static_cast<std::uint32_t>(v));
        // Rounding to steps of 0.0001 turns vertices that neighbouring pieces or faces each hold
        // for themselves into one point, despite small float differences.
        points.insert({std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)});
    }
    double area = 0, fineArea = 0;
    // Half the length of the cross product, which is the area whichever way the triangle faces, so
    // the faces of the block can be added together.
    auto triangleArea = [](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 n = Cross(b - a, c - a);
        return std::sqrt(Dot(n, n)) / 2;
    };
    for (size_t t = 0; t < joined.indices.size(); t += 3) {
        const Vec3 corner[3] = {at(joined.indices[t]), at(joined.indices[t + 1]), at(joined.indices[t + 2])};
        area += triangleArea(corner[0], corner[1], corner[2]);
        for (int e = 0; e < 3; ++e) {
            const Vec3 a = corner[e], b = corner[(e + 1) % 3];
            // Each edge is held against the points of the whole mesh, not just its own face, so
            // seams across the block's edges are checked too.
            for (const auto& [x, y, z] : points) {
                const Vec3 p{x * 1e-4f, y * 1e-4f, z * 1e-4f}, ab = b - a, ap = p - a;
                // `along` is the point's place on the edge, 0 at a and 1 at b, and `off` is what
                // remains at right angles to it. On an edge from (0,0,0) to (1,0,0) the point
                // (0.5,0,0) has along 0.5 and off zero, and fails. The margins at both ends let
                // the edge's own corners pass; 1e-8 is a squared distance, so 1e-4 in length.
                const float along = Dot(ap, ab) / Dot(ab, ab);
                const Vec3 off = ap - ab * along;
                if (along > 1e-3f && along < 1 - 1e-3f && Dot(off, off) < 1e-8f)
                    ADD_FAILURE() << "a vertex at " << p.x << "," << p.y << "," << p.z << " sits on triangle " << t / 3 << "'s edge";
            }
        }
    }
    for (size_t t = 0; t < fine.indices.size(); t += 3) {
        auto f = [&](std::uint32_t i) { return Vec3{fine.vertices[3 * i], fine.vertices[3 * i + 1], fine.vertices[3 * i + 2]}; };
        fineArea += triangleArea(f(fine.indices[t]), f(fine.indices[t + 1]), f(fine.indices[t + 2]));
    }
    // The edge check alone would not notice a piece that is missing or drawn twice; either would
    // change the total area.
    EXPECT_NEAR(area, fineArea, 1e-4) << "the joined faces cover what the cells did";
}

}  // namespace
}  // namespace mapgen
