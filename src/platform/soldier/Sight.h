#pragma once
// Sight lines shared by the soldier's awareness and its gun: where to aim at a body and whether
// a straight line reaches it. Walls, crates and other soldiers block a line; the looker's own
// colliders do not, and any collider of the target itself counts as reaching it.
#include "platform/engine/Math.h"

namespace sf {
class GameObject;
}

namespace sf::soldier {

// The chest of a body: a little above the middle of its collider, or its position without one.
Vector3 AimPointOf(GameObject& target);

bool ClearLine(const Vector3& from, const Vector3& to, GameObject* self, GameObject* target, int layerMask);

}  // namespace sf::soldier
