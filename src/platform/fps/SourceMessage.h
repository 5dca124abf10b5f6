#pragma once
// Whoever launches a bullet, grenade or explosion tells it who is to be credited with the
// "SetSource" message; its argument is the credited object or that object's transform.
#include <any>
#include <optional>
#include <string_view>

namespace sf {
class Transform;
}

namespace sf::fps {

inline constexpr const char* kSetSourceMessage = "SetSource";

// The credited transform (null for an empty object) when this is that message with either
// argument; nothing for any other message or argument.
std::optional<Transform*> DecodeSourceMessage(std::string_view name, const std::any& argument);

}  // namespace sf::fps
