#include "platform/soldier/Sight.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace sf::soldier {

Vector3 AimPointOf(GameObject& target) {
    if (auto* collider = target.GetComponent<Collider>(); collider && collider->Enabled()) {
        const Bounds b = collider->bounds();
        return b.center + Vector3(0, b.extents.y * 0.35f, 0);
    }
    return target.transform().Position();
}

bool ClearLine(const Vector3& from, const Vector3& to, GameObject* self, GameObject* target, int layerMask) {
    const Vector3 delta = to - from;
    const float length = glm::length(delta);
    if (length < 1e-4f) return true;
    const Transform* selfRoot = self ? self->transform().Root() : nullptr;
    const Transform* targetRoot = target ? target->transform().Root() : nullptr;
    for (const RaycastHit& hit : Physics::RaycastAll(from, delta / length, length, layerMask,
                                                     QueryTriggerInteraction::Ignore)) {
        const Transform* root = hit.collider->gameObject()->transform().Root();
        if (root == selfRoot) continue;
        return root == targetRoot;
    }
    return true;
}

}  // namespace sf::soldier
