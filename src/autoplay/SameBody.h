#pragma once
// Whether a hit collider belongs to the body whose root object is `root` (bones, capsule and
// weapon all hang under one root).
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace sf::autoplay {

inline bool SameBody(const Transform* hit, const GameObject* root) {
    if (!hit || !root) return false;
    while (hit->Parent()) hit = hit->Parent();
    return hit == &root->transform();
}

}  // namespace sf::autoplay
