#pragma once
// Walking somewhere along the navigation mesh, as a player steers with the walk stick: the
// path's corners one after another, with a fresh path when the player stops making progress.
// Without a navigation mesh it heads straight for the goal.
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

namespace sf::autoplay {

class PathWalker {
public:
    // Plans a path to `goal` from `from`; false when the mesh gives no way there.
    bool GoTo(const Vector3& from, const Vector3& goal);
    void Stop() { corners_.clear(); }
    bool Walking() const { return !corners_.empty(); }
    const Vector3& Goal() const { return goal_; }

    // The horizontal direction to walk this frame (unit), or nothing once arrived.
    std::optional<Vector3> Step(const Vector3& position, float arriveDistance, float dt);
    // Whether the last steps made too little progress (blocked by something).
    bool Stuck() const { return stuckTime_ > kStuckSeconds; }

private:
    static constexpr float kStuckSeconds = 1.2f;
    static constexpr float kCornerReach = 0.5f;

    std::vector<Vector3> corners_;
    size_t next_ = 0;
    Vector3 goal_{0, 0, 0};
    Vector3 lastPosition_{0, 0, 0};
    float stuckTime_ = 0.0f;
};

}  // namespace sf::autoplay
