/*
 * Turns short strings into a distance shape built from the lit cells of small bitmaps. PixelText
 * turns the '#' marks of each glyph into cell centres and returns a closure that owns them, so the
 * string need not outlive the call. PixelTextWidth relies on the same advance of six cells per
 * character, so the two must change together.
 */
#include "PixelFont.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace contentgen {
namespace {

struct Glyph {
    char ch;
    std::array<const char*, 7> rows;
};

// Only the characters the pictures use.
const Glyph kGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
};

const Glyph* Find(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.ch == c) return &g;
    return nullptr;
}

}  // namespace

float PixelTextWidth(std::string_view text, float cell) {
    // Five columns plus one blank per character, without the last blank: two characters at cell 4
    // give (2 * 6 - 1) * 4 = 44. Empty text would otherwise give minus one cell.
    return text.empty() ? 0.0f : (static_cast<float>(text.size()) * 6.0f - 1.0f) * cell;
}

Sdf PixelText(std::string_view text, float x0, float y0, float cell) {
    // Collect the lit cells once; the shape is the distance to the nearest cell box.
    std::vector<Vec2> cells;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = Find(text[i]);
        // A character without a glyph, such as a space, draws nothing but still takes its six
        // cells, because positions come from i.
        if (!g) continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g->rows[row][col] == '#')
                    cells.push_back({x0 + (static_cast<float>(i) * 6 + col + 0.5f) * cell, y0 + (row + 0.5f) * cell});
    }
    // Cells overlap by most of a pixel so neighbours merge without seams.
    const float half = cell * 0.5f + 0.75f, radius = 0.6f;
    return [cells = std::move(cells), half, radius](float x, float y) {
        // With no lit cells this value is returned, so blank text lies far outside at every point.
        float best = 1e30f;
        for (const Vec2& c : cells) {
            const float qx = std::abs(x - c.x) - (half - radius), qy = std::abs(y - c.y) - (half - radius);
            // Distance to a box shrunk by radius, negative inside; subtracting radius pushes the
            // edge back out and rounds the corners.
            const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
            best = std::min(best, d);
        }
        return best;
    };
}

}  // namespace contentgen
