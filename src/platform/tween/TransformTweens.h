#pragma once
// Ready-made tweens of a transform. Each targets the transform (KillAll(&transform) stops
// them) and ends silently when the transform's object is destroyed.
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace sf {
class Transform;
}

namespace sf::tween {

Tween Move(Transform& transform, const Vector3& worldEnd, float duration);
Tween LocalMove(Transform& transform, const Vector3& localEnd, float duration);
Tween Scale(Transform& transform, const Vector3& end, float duration);
Tween Scale(Transform& transform, float uniformEnd, float duration);
// Turns through the Euler angles from the current ones to `eulerEnd` (degrees), so a turn of
// 360 degrees or more is one full spin rather than none.
Tween LocalRotate(Transform& transform, const Vector3& eulerEnd, float duration);

}  // namespace sf::tween
