#pragma once
// Angles of the first-person view: yaw turns right from +Z toward +X (sf::YawOf), a positive
// pitch looks down (as the player's controller counts them).
#include <cmath>

#include "platform/engine/Math.h"

namespace sf::autoplay {

inline float PitchOf(const Vector3& d) { return glm::degrees(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z))); }
// The shortest turn from a to b, in (-180, 180].
inline float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
inline Vector3 DirectionOf(float yaw, float pitch) {
    const float y = glm::radians(yaw), p = glm::radians(pitch);
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}

}  // namespace sf::autoplay
