/*
 * Picks the point to aim at on a body and tests whether a line reaches it.
 */
#include "platform/soldier/Sight.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace sf::soldier {

Vector3 AimPointOf(GameObject& target) {
    if (auto* collider = target.GetComponent<Collider>(); collider && collider->Enabled()) {
        const Bounds b = collider->bounds();
        // Extents are half sizes: a 1.8 tall collider centred at 0.9 gives 0.9 + 0.9 * 0.35 =
        // 1.215.
        return b.center + Vector3(0, b.extents.y * 0.35f, 0);
    }
    return target.transform().Position();
}

bool ClearLine(const Vector3& from, const Vector3& to, GameObject* self, GameObject* target, int layerMask) {
    // Points this close leave no usable direction for a cast.
    if (glm::length(to - from) < 1e-4f) return true;
    const Transform* selfRoot = self ? self->transform().Root() : nullptr;
    RaycastHit hit;
    if (!Physics::LinecastPast(selfRoot, from, to, hit, layerMask, QueryTriggerInteraction::Ignore)) return true;
    // Roots are compared, so a hit on a child collider of the target counts too.
    return target && hit.collider->gameObject()->transform().Root() == target->transform().Root();
}

}  // namespace sf::soldier
