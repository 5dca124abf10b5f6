/*
 * Lays out an arena by random trial on a grid of taken cells. The ground and walls come first,
 * then the player's start and the spawns claim their ground, and only then are the blocks
 * scattered over what is left, each with its cover points and added parts. All steps share one
 * generator seeded by the theme, so a theme repeats its layout, and one more or one fewer draw
 * anywhere shifts everything placed after it.
 */
#include "ArenaLayout.h"

#include <algorithm>
#include <cmath>

namespace mapgen {
namespace {
constexpr float kPi = 3.14159265f;
constexpr float kCell = 1.0f;  // occupancy grid resolution, metres
constexpr int kSpawnPoints = 10;

// A coarse grid of taken ground, so blocks never overlap and lanes stay open.
class Occupancy {
public:
    // A half size of 30 gives 61 cells a side, the last for points exactly on the far edge. n_
    // must stay declared before taken_, whose size is computed from it.
    explicit Occupancy(float halfSize) : half_(halfSize), n_(static_cast<int>(2 * halfSize / kCell) + 1), taken_(n_ * n_) {}

    // The margin widens only the area tested, not the area later taken, so the gap between two
    // blocks is set by the margin of the one placed second.
    bool Free(float x, float z, float hx, float hz, float margin) const {
        int x0, x1, z0, z1;
        Range(x, z, hx + margin, hz + margin, x0, x1, z0, z1);
        // This also keeps the loop below inside the array, as the indices are not clamped here.
        if (x0 < 1 || z0 < 1 || x1 >= n_ - 1 || z1 >= n_ - 1) return false;  // keep off the perimeter
        for (int i = x0; i <= x1; ++i)
            for (int j = z0; j <= z1; ++j)
                if (taken_[i * n_ + j]) return false;
        return true;
    }
    // Clamps to the grid because the start and the spawns are taken without asking Free first.
    void Take(float x, float z, float hx, float hz) {
        int x0, x1, z0, z1;
        Range(x, z, hx, hz, x0, x1, z0, z1);
        for (int i = std::max(0, x0); i <= std::min(n_ - 1, x1); ++i)
            for (int j = std::max(0, z0); j <= std::min(n_ - 1, z1); ++j) taken_[i * n_ + j] = true;
    }

private:
    // Both ends are inclusive, so an edge lying on a cell line takes the next cell too: with half_
    // 30, x 0 and hx 3 give cells 27 to 33. Floor, unlike a plain cast, keeps positions beyond the
    // low edge negative, so they are not mistaken for cell 0.
    void Range(float x, float z, float hx, float hz, int& x0, int& x1, int& z0, int& z1) const {
        x0 = static_cast<int>(std::floor((x - hx + half_) / kCell));
        x1 = static_cast<int>(std::floor((x + hx + half_) / kCell));
        z0 = static_cast<int>(std::floor((z - hz + half_) / kCell));
        z1 = static_cast<int>(std::floor((z + hz + half_) / kCell));
    }
    float half_;
    int n_;
    std::vector<bool> taken_;
};

class Builder {
public:
    explicit Builder(const MapTheme& t) : t_(t), rng_(t.seed), grid_(t.halfSize) {}

    ArenaLayout Build() {
        PlaceGroundAndPerimeter();
        PlaceStartAndSpawns();
        Scatter(Kind::Building, t_.buildings, 0.25f, 0.85f);
        Scatter(Kind::Tower, t_.towers, 0.2f, 0.9f);
        Scatter(Kind::Container, t_.containers, 0.2f, 0.9f);
        Scatter(Kind::LowWall, t_.lowWalls, 0.12f, 0.85f);
        Scatter(Kind::Crate, t_.crates, 0.1f, 0.9f);
        // The props come last, so the blocks above lie where they always have.
        Scatter(Kind::Vehicle, t_.props.vehicles, 0.2f, 0.8f);
        Scatter(Kind::Barrel, t_.props.barrels, 0.15f, 0.9f);
        Scatter(Kind::LampPost, t_.props.lamps, 0.3f, 0.9f);
        // The result is moved out, so a Builder serves for one Build only.
        return std::move(out_);
    }

private:
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    bool Chance(float p) { return Uniform(0, 1) < p; }

    void PlaceGroundAndPerimeter() {
        // The walls are 1 thick and centred half a metre outside h, so their inner faces lie
        // exactly on h; the extra 2 lets them meet at the corners. For h 30, side is 62.
        const float h = t_.halfSize, side = 2 * h + 2;
        out_.blocks.push_back({Kind::Ground, 0, -1, 0, side + 2 * kGroundBeyondWalls, 1, side + 2 * kGroundBeyondWalls, 0, false});
        const float wh = t_.wallHeight;
        out_.blocks.push_back({Kind::Perimeter, 0, 0, h + 0.5f, side, wh, 1, 0, false});
        out_.blocks.push_back({Kind::Perimeter, 0, 0, -h - 0.5f, side, wh, 1, 0, false});
        out_.blocks.push_back({Kind::Perimeter, h + 0.5f, 0, 0, 1, wh, side, 0, false});
        out_.blocks.push_back({Kind::Perimeter, -h - 0.5f, 0, 0, 1, wh, side, 0, false});
    }

    // The player starts in the south; the spawns ring the rest of the arena, so no soldier
    // appears at arm's length.
    void PlaceStartAndSpawns() {
        const float h = t_.halfSize;
        out_.playerStart = {0, -h * 0.55f, 0};
        grid_.Take(out_.playerStart.x, out_.playerStart.z, 5, 5);
        // Angles run from +z, with sin giving x and cos giving z, so kPi points due south.
        const float keepClear = 40 * kPi / 180;  // either side of due south
        const float arc = 2 * kPi - 2 * keepClear;
        for (int i = 0; i < kSpawnPoints; ++i) {
            // The 280 degrees left are cut into ten slices of 28. Staying between 0.3 and 0.7 of a
            // slice keeps neighbouring spawns at least 16.8 degrees apart.
            const float a = kPi + keepClear + arc * (i + Uniform(0.3f, 0.7f)) / kSpawnPoints;
            const float r = h * Uniform(0.72f, 0.86f);
            const float x = std::sin(a) * r, z = std::cos(a) * r;
            const float yaw = std::atan2(-x, -z) * 180 / kPi;  // face the middle
            out_.spawnPoints.push_back({x, z, yaw});
            grid_.Take(x, z, 2, 2);
        }
    }

    void Scatter(Kind kind, int count, float minRadius, float maxRadius) {
        const float h = t_.halfSize;
        // The cap of 60 tries per block wanted ends the loop in a crowded arena, which then gets
        // fewer blocks than the theme asks for.
        for (int placed = 0, tries = 0; placed < count && tries < count * 60; ++tries) {
            Block b = Shape(kind);
            const float a = Uniform(0, 2 * kPi);
            // Drawing the squared radius spreads blocks evenly by area instead of bunching them
            // near the middle: for 0.2 to 0.9, the midway draw 0.425 gives a radius of 0.65 h.
            const float r = h * std::sqrt(Uniform(minRadius * minRadius, maxRadius * maxRadius));
            b.x = std::round(std::sin(a) * r);
            b.z = std::round(std::cos(a) * r);
            // A quarter turn swaps the footprint's sides: a turned container, 2.4 by 6, has hx 3
            // and hz 1.2.
            const bool turned = b.yaw != 0;
            const float hx = (turned ? b.sz : b.sx) / 2, hz = (turned ? b.sx : b.sz) / 2;
            const float margin = Margin(kind);
            if (!grid_.Free(b.x, b.z, hx, hz, margin)) continue;
            grid_.Take(b.x, b.z, hx, hz);
            out_.blocks.push_back(b);
            AddCover(b, hx, hz);
            if (kind == Kind::Container && Chance(0.3f)) {
                // The upper container shares the lower one's footprint, so it needs no grid cells,
                // and it does not count towards `placed`.
                Block top = b;
                top.y = b.sy;
                top.lowCover = false;
                out_.blocks.push_back(top);
            }
            if (kind == Kind::Crate && Chance(0.35f)) {
                Block top = b;
                top.y = b.sy;
                top.sx = top.sy = top.sz = b.sx * 0.8f;
                top.yaw = b.yaw + 20;  // a crate set down askew
                top.lowCover = false;
                out_.blocks.push_back(top);
            }
            AddParts(b);
            ++placed;
        }
    }

    // Room kept free around a block, so soldiers and the player can walk round it.
    static float Margin(Kind kind) {
        switch (kind) {
            case Kind::Building: return 3.0f;
            case Kind::Crate:
            case Kind::Barrel:
            case Kind::LampPost: return 1.5f;
            default: return 2.0f;
        }
    }

    // What sits on a prop: a vehicle's cabin, set back from its bonnet; a lamp's glowing head.
    void AddParts(const Block& b) {
        // The cabin moves along the vehicle's long side, which is z unturned and x when turned,
        // and its base is at the body's height.
        if (b.kind == Kind::Vehicle) {
            const float back = 0.45f;
            const bool turned = b.yaw != 0;
            Block cabin{Kind::VehicleCabin, b.x - (turned ? back : 0), b.sy, b.z - (turned ? 0 : back), 1.7f, 0.75f, 2.3f, b.yaw, false};
            out_.blocks.push_back(cabin);
        } else if (b.kind == Kind::LampPost) {
            out_.blocks.push_back({Kind::LampHead, b.x, b.sy, b.z, 0.5f, 0.22f, 0.5f, b.yaw, false});
        }
    }

    Block Shape(Kind kind) {
        // Drawn for every kind, even those that ignore it; moving it into the cases that use it
        // would change existing layouts.
        const float yaw = Chance(0.5f) ? 90.0f : 0.0f;
        switch (kind) {
            case Kind::Building: {
                const float sx = std::round(Uniform(6, 11)), sz = std::round(Uniform(6, 11));
                return {kind, 0, 0, 0, sx, std::round(Uniform(4, 8)), sz, 0, false};
            }
            case Kind::Tower: return {kind, 0, 0, 0, 1.6f, Uniform(6, 10), 1.6f, 0, false};
            case Kind::Container: return {kind, 0, 0, 0, 2.4f, 2.6f, 6.0f, yaw, false};
            case Kind::LowWall: return {kind, 0, 0, 0, std::round(Uniform(3, 6)), 1.1f, 0.6f, yaw, true};
            case Kind::Crate: {
                const float s = Chance(0.5f) ? 1.2f : 1.0f;
                return {kind, 0, 0, 0, s, s, s, yaw, true};
            }
            case Kind::Vehicle: return {kind, 0, 0, 0, 1.9f, 1.05f, 4.4f, yaw, true};
            case Kind::Barrel: return {kind, 0, 0, 0, 0.6f, 0.9f, 0.6f, 0, true};
            case Kind::LampPost: return {kind, 0, 0, 0, 0.16f, 4.2f, 0.16f, 0, false};
            default: return {kind, 0, 0, 0, 1, 1, 1, 0, false};
        }
    }

    // Crouch spots on both long sides of low cover and at the corners of the big blocks.
    void AddCover(const Block& b, float hx, float hz) {
        auto add = [&](float x, float z) {
            const float yaw = std::atan2(b.x - x, b.z - z) * 180 / kPi;  // look at the cover
            out_.coverPoints.push_back({x, z, yaw});
        };
        // The longer half size picks the sides: an unturned wall 4 long and 0.6 thick gets points
        // 1.0 either side of its middle in z. Square crates and barrels take the first branch.
        if (b.lowCover) {
            if (hx >= hz) {
                add(b.x, b.z + hz + 0.7f);
                add(b.x, b.z - hz - 0.7f);
            } else {
                add(b.x + hx + 0.7f, b.z);
                add(b.x - hx - 0.7f, b.z);
            }
        } else if (b.kind == Kind::Building || b.kind == Kind::Container) {
            // The two points lie on opposite faces and towards opposite ends.
            add(b.x + hx + 0.8f, b.z + hz * 0.6f);
            add(b.x - hx - 0.8f, b.z - hz * 0.6f);
        }
    }

    const MapTheme& t_;
    std::mt19937 rng_;
    Occupancy grid_;
    ArenaLayout out_;
};
}  // namespace

ArenaLayout LayOut(const MapTheme& theme) { return Builder(theme).Build(); }

}  // namespace mapgen
