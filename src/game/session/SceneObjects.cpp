/*
 * Walks the engine's object list in order and returns the first object with the name, skipping
 * those being destroyed; an empty name finds nothing.
 */
#include "game/session/SceneObjects.h"

#include "platform/engine/Engine.h"

namespace session {

sf::GameObject* FindSceneObject(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& object : sf::Engine::Get().Objects())
        if (!object->IsDestroying() && object->Name() == name) return object.get();
    return nullptr;
}

}  // namespace session
