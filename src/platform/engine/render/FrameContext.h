#pragma once
// What every pass of one frame shares: the camera's matrices and position, the sun, the sky's
// ambient light and fog, the screen size, and the planes that cull what the camera cannot see.
#include <array>

#include "platform/engine/Math.h"
#include "platform/engine/render/SkyMaterial.h"

namespace sf {

struct FrameContext {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Matrix4 viewProj{1.0f};
    Vector3 cameraPosition{0, 0, 0};
    Vector3 cameraRight{1, 0, 0};
    Vector3 cameraUp{0, 1, 0};
    Vector3 cameraForward{0, 0, 1};
    Vector3 sunDirection{0, 1, 0};  // towards the sun
    Vector3 sunColor{1, 1, 1};
    Vector3 ambient{0.5f, 0.5f, 0.5f};
    Vector3 fogColor{0.7f, 0.8f, 0.9f};
    float fogDensity = 0;
    SkyMaterial sky;
    Vector2 screen{1, 1};
    std::array<Vector4, 6> frustum{};  // inward-facing planes (normal, distance)

    void SetCamera(const Matrix4& viewMatrix, const Matrix4& projectionMatrix);
    bool SphereVisible(const Vector3& centre, float radius) const;
};

}  // namespace sf
