/*
 * Turns a navigation mesh route into a walking direction for each frame. GoTo loads the corners
 * and clears the stuck time; Step then passes the corners in order and empties the list on
 * arrival, after which it returns nothing until the next GoTo.
 */
#include "autoplay/PathWalker.h"

#include "autoplay/ViewGeometry.h"
#include "platform/engine/nav/NavMesh.h"

namespace sf::autoplay {
namespace {
constexpr float kSampleDistance = 3.0f;
constexpr float kProgressPerSecond = 0.5f;  // metres per second that count as getting on
}  // namespace

bool PathWalker::GoTo(const Vector3& from, const Vector3& goal) {
    goal_ = goal;
    corners_.clear();
    next_ = 0;
    stuckTime_ = 0.0f;
    lastPosition_ = from;
    if (!NavMesh::IsBaked()) {
        corners_ = {from, goal};
        next_ = 1;
        return true;
    }
    NavMeshHit start, end;
    if (!NavMesh::SamplePosition(from, kSampleDistance, start) || !NavMesh::SamplePosition(goal, kSampleDistance, end))
        return false;
    std::vector<Vector3> corners;
    const bool reached = NavMesh::CalculatePath(start.position, end.position, corners);
    if (corners.size() < 2) return false;
    corners_ = std::move(corners);
    // Corner 0 is the start, so walking begins at corner 1.
    next_ = 1;
    // Even when this is false the corners stay loaded, so Walking is true and Step follows them.
    return reached;
}

std::optional<Vector3> PathWalker::Step(const Vector3& position, float arriveDistance, float dt) {
    if (corners_.empty()) return std::nullopt;
    while (next_ < corners_.size()) {
        const bool last = next_ + 1 == corners_.size();
        const float reach = last ? arriveDistance : kCornerReach;
        if (glm::length(Flat(corners_[next_] - position)) > reach) break;
        ++next_;
    }
    if (next_ >= corners_.size()) {
        corners_.clear();
        return std::nullopt;
    }
    const float moved = glm::length(Flat(position - lastPosition_));
    lastPosition_ = position;
    // At dt 0.02 s, moving under 0.01 m adds 0.02 s; one faster step resets the count.
    stuckTime_ = moved < kProgressPerSecond * dt ? stuckTime_ + dt : 0.0f;
    return SafeNormalize(Flat(corners_[next_] - position), vec::Forward);
}

}  // namespace sf::autoplay
