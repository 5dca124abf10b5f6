#pragma once
// Picks the scene's cover point to fight from: near the player, free, with a view from a
// standing eye over the cover to where the enemy was last seen, and preferably hidden from
// it when crouched. The bot knows the arena's cover as a player knows the map.
#include <optional>

#include "autoplay/BotTuning.h"
#include "platform/engine/Math.h"

namespace sf::autoplay {

class CoverChooser {
public:
    explicit CoverChooser(const BotTuning& tuning) : tuning_(tuning) {}

    // A cover point to fight `enemy` (a last-seen position) from, other than the one at `avoid`.
    std::optional<Vector3> Choose(const Vector3& player, const Vector3& enemy, const Vector3& avoid) const;
    // A cover point anywhere near `toward`, for exploring the arena.
    std::optional<Vector3> Near(const Vector3& toward, float withinDistance) const;

private:
    const BotTuning& tuning_;
};

}  // namespace sf::autoplay
