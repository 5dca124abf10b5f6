/*
 * Resolves a path from the starting transform outward through its ancestors, so the nearest match
 * wins over a global one.
 */
#include "platform/engine/ui/UiPaths.h"

#include "platform/engine/Engine.h"

namespace sf {

GameObject* FindRelative(const Transform& from, const std::string& path) {
    if (path.empty()) return nullptr;
    for (const Transform* t = &from; t; t = t->Parent())
        if (Transform* hit = t->Find(path)) return hit->gameObject();
    return Engine::Get().Find(path);
}

}  // namespace sf
