/*
 * Converts between rotations and angles in degrees, and supplies steps and interpolation that stop
 * at their target. Euler and EulerAngles are a pair: the matrix entries read by the second depend
 * on the multiplication order in the first. Degenerate input, such as a zero-length vector, gets a
 * fixed answer instead of a division by zero.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

namespace sf {

Quaternion Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(glm::radians(x), vec::Right);
    const Quaternion qy = glm::angleAxis(glm::radians(y), vec::Up);
    const Quaternion qz = glm::angleAxis(glm::radians(z), vec::Forward);
    return qy * qx * qz;
}

static float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, so the last 0.0005 degrees fold to 0
    // to keep the range half-open.
    if (d >= 359.9995f) d = 0;
    return d;
}

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; forward = column 2, up = column 1, right = column 0.
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::abs(sinX) < 0.9999f) {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis. Roll is set to 0 and
        // yaw takes the whole turn: Euler(90, 30, 10) reads back as (90, 20, 0).
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = SafeNormalize(forward, vec::Forward);
    Vector3 r = glm::cross(up, f);
    // An `up` parallel to `f` gives no right axis, so another reference is crossed instead; world
    // up would fail too when `f` is nearly vertical.
    if (glm::dot(r, r) < 1e-10f) r = glm::cross(std::abs(f.y) < 0.99f ? vec::Up : vec::Right, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

float YawOf(const Vector3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Vector3 YawDirection(float degrees) {
    const float r = glm::radians(degrees);
    return {std::sin(r), 0.0f, std::cos(r)};
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    const float d = std::clamp(std::abs(glm::dot(from, to)), 0.0f, 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(d));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

float Angle(const Vector3& a, const Vector3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-8f || lb < 1e-8f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDistance) {
    const Vector3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxDistance || len < 1e-8f) return to;
    return from + d / len * maxDistance;
}

float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback) {
    const float l2 = glm::dot(v, v);
    return l2 > 1e-12f ? v / std::sqrt(l2) : fallback;
}

}  // namespace sf
