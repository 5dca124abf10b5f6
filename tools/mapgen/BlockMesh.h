#pragma once
// A block's box as the game draws it: each face a grid of vertices three metres apart, so the
// baked light has points to live on, in the unit cube the block's scale stretches.
#include <cstdint>
#include <vector>

#include "ArenaLayout.h"
#include "LightBaker.h"

namespace mapgen {

struct BlockMesh {
    std::vector<float> vertices;  // x, y, z in the unit cube
    std::vector<std::uint32_t> indices;
    std::vector<float> light;     // sky, sun per vertex
};

// Light cells whose baked light (sky and sun, the wear left out) their corners give within this
// much are drawn joined (CellMerge.h): a share of the sky's or the sun's light, on a colour of
// 255 steps about two. The wear is then read at the joined pieces' corners only, so over open
// ground and plain walls its stains spread wider than the three metres of a cell.
inline constexpr float kLightTolerance = 0.008f;

// The faces a player can see: never the bottom, of the ground only its top within the walls, of
// the walls not their outer faces. The light of each vertex carries the arena's light and the
// surface's wear (Weathering.h, drawn from `seed`); cells in even light are joined within
// `lightTolerance` (negative: none).
BlockMesh MeshOf(const Block& block, const LightBaker& light, unsigned seed, float lightTolerance = kLightTolerance);

// A drum standing in its block's box (an oil drum): twelve flat sides and its top, in the same unit
// cube, its light read on the drum itself with its own block (index `own`), whose box is only
// its collider, left out of the light.
BlockMesh DrumOf(const Block& block, int own, const LightBaker& light, unsigned seed);

// Adds a block's mesh to `into` in world coordinates, where blocks that look alike are drawn as
// one mesh (one draw call for them all, which a software renderer feels).
void AppendInWorld(const Block& block, const BlockMesh& mesh, BlockMesh& into);

}  // namespace mapgen
