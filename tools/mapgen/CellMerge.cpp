#include "CellMerge.h"

#include <algorithm>
#include <cmath>

namespace mapgen {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

class Merger {
public:
    Merger(const LightGrid& g, float tolerance, int maxCells)
        : g_(g), tolerance_(tolerance), maxCells_(maxCells), taken_(static_cast<size_t>(g.nu * g.nv), false) {}

    std::vector<CellRect> Run() {
        std::vector<CellRect> out;
        for (int i = 0; i < g_.nu; ++i)
            for (int j = 0; j < g_.nv; ++j) {
                if (Taken(i, j)) continue;
                // Grown along u first and along v first: the larger piece is kept.
                const CellRect a = Grow({i, j, i + 1, j + 1}, true), b = Grow({i, j, i + 1, j + 1}, false);
                const CellRect r = Area(a) >= Area(b) ? a : b;
                for (int ci = r.i0; ci < r.i1; ++ci)
                    for (int cj = r.j0; cj < r.j1; ++cj) taken_[static_cast<size_t>(ci * g_.nv + cj)] = true;
                out.push_back(r);
            }
        return out;
    }

private:
    static int Area(const CellRect& r) { return (r.i1 - r.i0) * (r.j1 - r.j0); }
    bool Taken(int i, int j) const { return taken_[static_cast<size_t>(i * g_.nv + j)]; }

    CellRect Grow(CellRect r, bool alongUFirst) const {
        for (int pass = 0; pass < 2; ++pass) {
            const bool alongU = (pass == 0) == alongUFirst;
            for (;;) {
                CellRect next = r;
                (alongU ? next.i1 : next.j1) += 1;
                if (next.i1 > g_.nu || next.j1 > g_.nv || next.i1 - next.i0 > maxCells_ || next.j1 - next.j0 > maxCells_) break;
                if (!Free(next, alongU) || !Holds(next)) break;
                r = next;
            }
        }
        return r;
    }

    // The row or column of cells the piece has just grown by is free.
    bool Free(const CellRect& r, bool grewAlongU) const {
        if (grewAlongU) {
            for (int j = r.j0; j < r.j1; ++j)
                if (Taken(r.i1 - 1, j)) return false;
        } else {
            for (int i = r.i0; i < r.i1; ++i)
                if (Taken(i, r.j1 - 1)) return false;
        }
        return true;
    }

    // Every vertex under the piece is within tolerance of its corners' bilinear light, and the
    // corners are nearly in one plane (the two triangles over them bend no further than that).
    bool Holds(const CellRect& r) const {
        if (tolerance_ < 0) return false;
        const auto &c00 = g_.At(r.i0, r.j0), &c10 = g_.At(r.i1, r.j0), &c01 = g_.At(r.i0, r.j1), &c11 = g_.At(r.i1, r.j1);
        for (int k = 0; k < 2; ++k)
            if (std::abs(c00[k] + c11[k] - c10[k] - c01[k]) > tolerance_) return false;
        for (int i = r.i0; i <= r.i1; ++i)
            for (int j = r.j0; j <= r.j1; ++j) {
                const float s = static_cast<float>(i - r.i0) / static_cast<float>(r.i1 - r.i0);
                const float t = static_cast<float>(j - r.j0) / static_cast<float>(r.j1 - r.j0);
                for (int k = 0; k < 2; ++k) {
                    const float expected = Lerp(Lerp(c00[k], c10[k], s), Lerp(c01[k], c11[k], s), t);
                    if (std::abs(g_.At(i, j)[k] - expected) > tolerance_) return false;
                }
            }
        return true;
    }

    const LightGrid& g_;
    float tolerance_;
    int maxCells_;
    std::vector<bool> taken_;
};

long Cross(GridPoint a, GridPoint b, GridPoint c) {
    return static_cast<long>(b.i - a.i) * (c.j - a.j) - static_cast<long>(b.j - a.j) * (c.i - a.i);
}

bool AllInLine(const std::vector<GridPoint>& points, const std::vector<std::uint32_t>& left) {
    for (size_t k = 2; k < left.size(); ++k)
        if (Cross(points[left[0]], points[left[1]], points[left[k]]) != 0) return false;
    return true;
}

}  // namespace

std::vector<CellRect> MergeCells(const LightGrid& grid, float tolerance, int maxCells) {
    return Merger(grid, tolerance, std::max(1, maxCells)).Run();
}

std::vector<std::uint32_t> TriangulateOutline(const std::vector<GridPoint>& outline) {
    std::vector<std::uint32_t> left(outline.size()), out;
    for (size_t k = 0; k < left.size(); ++k) left[k] = static_cast<std::uint32_t>(k);
    // Ears cut off one at a time, the largest first (it leaves fewer slivers); a point on a
    // straight side is never an ear, and no cut may leave the rest all in one line. Ties go to
    // the second point, so a bare cell is cut along the diagonal from its first corner, as
    // unjoined cells always were.
    while (left.size() > 3) {
        long bestArea = 0;
        size_t best = left.size();
        for (size_t step = 0; step < left.size(); ++step) {
            const size_t k = (step + 1) % left.size();
            const size_t prev = (k + left.size() - 1) % left.size(), next = (k + 1) % left.size();
            const long area = Cross(outline[left[prev]], outline[left[k]], outline[left[next]]);
            if (area <= bestArea) continue;
            std::vector<std::uint32_t> rest = left;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
            if (AllInLine(outline, rest)) continue;
            bestArea = area;
            best = k;
        }
        if (best == left.size()) return out;  // not a convex outline: nothing sensible to draw
        const size_t prev = (best + left.size() - 1) % left.size(), next = (best + 1) % left.size();
        out.insert(out.end(), {left[prev], left[best], left[next]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    if (left.size() == 3 && Cross(outline[left[0]], outline[left[1]], outline[left[2]]) > 0) out.insert(out.end(), left.begin(), left.end());
    return out;
}

}  // namespace mapgen
