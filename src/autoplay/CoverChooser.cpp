/*
 * Reads the scene's cover points afresh on each call and returns the position of one of them, or
 * nothing when none qualifies. Choose filters by distance and line of sight and then takes the
 * lowest score, while Near draws at random within a radius. Neither stores anything between calls,
 * so the caller has to remember its last spot and pass it in as the one to avoid.
 */
#include "autoplay/CoverChooser.h"

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/physics/Physics.h"
#include "platform/fps/Layers.h"
#include "platform/ragdoll/RigSettings.h"
#include "platform/soldier/CoverPoint.h"

namespace sf::autoplay {
namespace {

// Walls and crates only: bodies do not count as cover or as blocking the view.
constexpr int kWorldMask = fps::kPlayerShotMask & ~LayerMask::Bit(fps::Layers::Enemy) &
                           ~LayerMask::Bit(ragdoll::kDefaultBoneLayer);
constexpr float kStandEye = 1.6f;
constexpr float kCrouchEye = 1.0f;
constexpr float kTooClose = 8.0f;       // metres from the enemy: no cover that near
constexpr float kHiddenBonus = 6.0f;    // metres of walking a crouch-safe point is worth
constexpr float kSameSpot = 1.5f;

}  // namespace

std::optional<Vector3> CoverChooser::Choose(const Vector3& player, const Vector3& enemy, const Vector3& avoid) const {
    std::optional<Vector3> best;
    float bestScore = std::numeric_limits<float>::max();
    for (auto* cover : Engine::Get().FindObjectsOfType<soldier::CoverPoint>()) {
        if (cover->Occupant()) continue;
        const Vector3 at = cover->transform()->Position();
        const float walk = Distance(at, player);
        if (walk > tuning_.coverSearchRadius || Distance(at, avoid) < kSameSpot) continue;
        if (Distance(at, enemy) < kTooClose) continue;
        // A hit here means the enemy can't be seen even when standing, so the point is no use for
        // fighting.
        if (Physics::Linecast(at + Vector3(0, kStandEye, 0), enemy, kWorldMask, QueryTriggerInteraction::Ignore)) continue;
        const bool hidden = Physics::Linecast(at + Vector3(0, kCrouchEye, 0), enemy, kWorldMask, QueryTriggerInteraction::Ignore);
        // The lowest score wins, and the random part varies the choice between near equals. A
        // hidden point 10 m away scores 4 to 6 and so beats an exposed one at 7 m, which scores 7
        // to 9.
        const float score = walk - (hidden ? kHiddenBonus : 0.0f) + Random::Range(0.0f, 2.0f);
        if (score < bestScore) {
            bestScore = score;
            best = at;
        }
    }
    return best;
}

std::optional<Vector3> CoverChooser::Near(const Vector3& toward, float withinDistance) const {
    std::vector<Vector3> options;
    for (auto* cover : Engine::Get().FindObjectsOfType<soldier::CoverPoint>()) {
        const Vector3 at = cover->transform()->Position();
        // Occupied points count here too, unlike in Choose.
        if (Distance(at, toward) <= withinDistance) options.push_back(at);
    }
    if (options.empty()) return std::nullopt;
    return options[static_cast<size_t>(Random::Range(0, static_cast<int>(options.size())))];
}

}  // namespace sf::autoplay
