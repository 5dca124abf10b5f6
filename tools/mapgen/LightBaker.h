#pragma once
// The arena's light, worked out once when the arena is made: how much of the sky a point of a
// surface sees (corners, the foot of a wall and the ground under cover see less of it) and how
// much of the sun reaches it (the shadows of the blocks). The game keeps both per vertex.
#include <vector>

#include "ArenaLayout.h"
#include "Vec3.h"

namespace mapgen {

struct BakedLight {
    float sky;  // 0 (shut in) to 1 (open sky)
    float sun;  // 0 (in shadow) to 1 (in full sun)
};

class LightBaker {
public:
    // `toSun` points from the ground towards the sun.
    LightBaker(const std::vector<Block>& blocks, Vec3 toSun);

    // `own`: the index of the block the point lies on, left out when that block's box is not its
    // shape (a drum inside its collider's box would shade itself); -1 for none.
    BakedLight At(Vec3 point, Vec3 normal, int own = -1) const;

private:
    struct Box {
        Vec3 centre, half;
        float yaw;
    };
    // The distance along the ray to the nearest box, or `reach` when nothing is nearer.
    float Hit(Vec3 from, Vec3 direction, float reach, int own) const;
    float SkyShare(Vec3 from, Vec3 normal, int own) const;
    float SunShare(Vec3 from, Vec3 normal, int own) const;

    std::vector<Box> boxes_;
    std::vector<Vec3> toSun_;       // the sun's disc, a few points of it, for soft shadow edges
    std::vector<Vec3> hemisphere_;  // directions about +Y, denser towards the pole
};

}  // namespace mapgen
