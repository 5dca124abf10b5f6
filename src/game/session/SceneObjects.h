#pragma once
// Finds scene objects by name, inactive ones included: the level's panels start hidden, and
// the engine's own search sees active objects only.
#include <string_view>

namespace sf {
class GameObject;
}

namespace session {

sf::GameObject* FindSceneObject(std::string_view name);

}  // namespace session
