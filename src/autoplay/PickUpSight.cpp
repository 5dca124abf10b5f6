/*
 * Builds a memory of pick-ups from occasional looks through EnemySight's visibility test, then
 * answers from that memory alone. Update adds and drops entries, and GiveUp flags them so that
 * Nearest skips them.
 */
#include "autoplay/PickUpSight.h"

#include <limits>

#include "autoplay/EnemySight.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/fps/Layers.h"

namespace sf::autoplay {
namespace {
constexpr float kLookInterval = 0.25f;  // a glance around now and then is enough for things lying still
constexpr float kSamePlace = 1.0f;
}  // namespace

void PickUpSight::Update(const Transform& camera, float verticalFov, const EnemySight& eyes) {
    // Done on every call, ahead of the interval check, so a vanished pick-up is dropped without
    // waiting for the next look.
    std::erase_if(seen_, [](const auto& e) { return !e.second.object || !e.second.object->ActiveInHierarchy(); });
    if (Time::time() < nextLook_) return;
    nextLook_ = Time::time() + kLookInterval;
    for (Collider* c : Engine::Get().FindObjectsOfType<Collider>()) {
        GameObject* o = c->gameObject();
        if (o->Layer() != fps::Layers::PickUp) continue;
        GameObject* root = o->transform().Root()->gameObject();
        // Leaving a known entry untouched keeps its givenUp flag; storing it again would send the
        // bot back to a place it gave up on.
        if (seen_.contains(root->CreationOrder())) continue;
        const Vector3 at = c->bounds().center;
        if (eyes.CanSee(camera, verticalFov, at, root)) seen_[root->CreationOrder()] = {root, at};
    }
}

std::optional<Vector3> PickUpSight::Nearest(const Vector3& from) const {
    std::optional<Vector3> best;
    float bestDistance = tuning_.pickUpRange;
    for (const auto& [id, s] : seen_) {
        if (s.givenUp) continue;
        const float d = Distance(from, s.at);
        // Strictly less, so a pick-up at exactly pickUpRange is left out and a tie keeps the one
        // with the lower creation order.
        if (d < bestDistance) {
            bestDistance = d;
            best = s.at;
        }
    }
    return best;
}

void PickUpSight::GiveUp(const Vector3& at) {
    for (auto& [id, s] : seen_)
        if (Distance(s.at, at) < kSamePlace) s.givenUp = true;
}

}  // namespace sf::autoplay
