#pragma once
// Vector maths for the whole game. The world is left-handed like the game's content:
// +X right, +Y up, +Z forward; angles in degrees where a designer types them.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace sf {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Color = glm::vec4;
using Matrix4 = glm::mat4;

namespace vec {
inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace vec

// Rotation from Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw).
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
Vector3 EulerAngles(const Quaternion& q);  // degrees, each in [0, 360)
// A rotation whose forward axis looks along `forward`, keeping `up` as close as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec::Up);
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

float Distance(const Vector3& a, const Vector3& b);
// Rotates `from` toward `to` by at most `maxDegrees`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Vector3& a, const Vector3& b);  // degrees between two directions
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDistance);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback = vec::Zero);

// On the ground plane: the vector without its height.
inline Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }
// Turn around +Y in degrees: 0 looks along +Z, 90 along +X.
float YawOf(const Vector3& direction);
// The level direction of a turn around +Y (the inverse of YawOf).
Vector3 YawDirection(float degrees);

}  // namespace sf
