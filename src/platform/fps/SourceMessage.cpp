/*
 * Reads the credited transform out of a message and keeps two empty answers apart: nullopt for
 * another message or argument type, a contained null when the sender credited nobody.
 */
#include "platform/fps/SourceMessage.h"

#include "platform/engine/GameObject.h"

namespace sf::fps {

std::optional<Transform*> DecodeSourceMessage(std::string_view name, const std::any& argument) {
    if (name != kSetSourceMessage) return std::nullopt;
    if (const auto* object = std::any_cast<GameObject*>(&argument)) return *object ? &(*object)->transform() : nullptr;
    if (const auto* transform = std::any_cast<Transform*>(&argument)) return *transform;
    return std::nullopt;
}

}  // namespace sf::fps
