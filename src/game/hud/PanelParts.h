#pragma once
// Panels name their parts in their templates by a path below the panel ("Reward/Text_Reward")
// or by a plain child name found anywhere below it. An empty name leaves the part out.
#include <string>

#include "game/foundation/GameUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace panel {

inline sf::GameObject* PartObject(sf::Transform* root, const std::string& name) {
    if (!root || name.empty()) return nullptr;
    sf::Transform* found = root->Find(name);
    if (!found) found = GameUtility::FindDeepChild(root, name);
    return found ? found->gameObject() : nullptr;
}

template <class T>
T* Part(sf::Transform* root, const std::string& name) {
    sf::GameObject* object = PartObject(root, name);
    return object ? object->GetComponent<T>() : nullptr;
}

inline void SetShown(sf::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace panel
