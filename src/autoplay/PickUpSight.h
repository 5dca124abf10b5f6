#pragma once
// Weapon pick-ups the bot has seen lying around (on the pick-up layer, inside the view, not
// behind a wall). They do not move, so a seen one is remembered until it is gone; one the bot
// walked to without getting it is given up on.
#include <cstdint>
#include <map>
#include <optional>

#include "autoplay/BotTuning.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class GameObject;
class Transform;
}  // namespace sf

namespace sf::autoplay {

class EnemySight;

class PickUpSight {
public:
    explicit PickUpSight(const BotTuning& tuning) : tuning_(tuning) {}

    void Update(const Transform& camera, float verticalFov, const EnemySight& eyes);
    // The nearest remembered pick-up within the tuning's range of `from`.
    std::optional<Vector3> Nearest(const Vector3& from) const;
    // Gives up on the pick-up at this place.
    void GiveUp(const Vector3& at);

private:
    struct Seen {
        Ref<GameObject> object;
        Vector3 at;
        bool givenUp = false;
    };
    const BotTuning& tuning_;
    // By creation order, not address, so the nearest of two pick-ups at one distance is the same
    // one in every run of a seed.
    std::map<std::uint64_t, Seen> seen_;
    float nextLook_ = 0.0f;
};

}  // namespace sf::autoplay
