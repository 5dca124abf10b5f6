#pragma once
// Small helpers the online windows share for the children they find by name.
#include "game/foundation/GameUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace online {

// The object of a named child anywhere below `root`, or null.
inline sf::GameObject* ChildObject(sf::Transform* root, const char* name) {
    sf::Transform* found = GameUtility::FindDeepChild(root, name);
    return found ? found->gameObject() : nullptr;
}

inline void SetShown(const sf::Ref<sf::GameObject>& object, bool shown) {
    if (sf::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace online
