#pragma once
// A face's light cells joined where the baked light over them is as good as the light at their
// corners: a software renderer pays for every triangle it sets up and for the pixels each small
// one wastes at its edges, and a wall in even light needs no grid of three-metre cells.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mapgen {

// The face's light at its grid's vertices, (nu + 1) x (nv + 1), index i * (nv + 1) + j.
struct LightGrid {
    int nu = 1, nv = 1;
    std::vector<std::array<float, 2>> light;  // sky, sun

    const std::array<float, 2>& At(int i, int j) const { return light[static_cast<size_t>(i * (nv + 1) + j)]; }
};

// Cells [i0, i1) x [j0, j1) drawn as one piece.
struct CellRect {
    int i0, j0, i1, j1;
};

// Cells joined into rectangles, greedily, while every grid vertex the rectangle covers keeps its
// light within `tolerance` of what its corners give it (bilinear, and the corners nearly in one
// plane, so the triangles drawn over it do no worse). No side spans more than `maxCells`: the fog
// is worked out per vertex, and over a long piece it would drift from its curve. A negative
// tolerance joins nothing.
std::vector<CellRect> MergeCells(const LightGrid& grid, float tolerance, int maxCells);

// A grid point on a rectangle's rim.
struct GridPoint {
    int i, j;
};

// Triangles over a convex outline of grid points in counter-clockwise order (i right, j up), its
// sides straight lines that may pass through more points: every point stays a corner of some
// triangle (no point in the middle of another piece's edge, where the rasteriser could leave a
// crack) and no triangle is flat. Indices into `outline`, three a triangle, wound as it is.
std::vector<std::uint32_t> TriangulateOutline(const std::vector<GridPoint>& outline);

}  // namespace mapgen
