#pragma once
// Finding the objects a template names by path ("Viewport/Content", "Toggles"): below the object
// itself first, then below each ancestor in turn, then any active object of that name.
#include <string>

namespace sf {

class GameObject;
class Transform;

GameObject* FindRelative(const Transform& from, const std::string& path);

template <class T>
T* FindRelativeComponent(const Transform& from, const std::string& path);

}  // namespace sf

#include "platform/engine/GameObject.h"

template <class T>
T* sf::FindRelativeComponent(const Transform& from, const std::string& path) {
    GameObject* o = path.empty() ? nullptr : FindRelative(from, path);
    return o ? o->GetComponent<T>() : nullptr;
}
