#pragma once
// A view of the world. The main camera is the first enabled camera tagged "MainCamera", or else
// the first enabled camera. It looks along its transform's +Z with +Y up.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace sf {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2 };

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    static Camera* main();

    // The screen's width over height (the interface screen's size).
    static float ScreenAspect();
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;
    Matrix4 ProjectionMatrix(float aspect, float nearPlane) const;
    // A world point as a screen point (x, y in pixels from the lower left) and its depth along
    // the view (z; negative behind the camera).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world direction through a screen point.
    Vector3 ScreenPointToDirection(Vector2 screenPoint) const;

    ~Camera() override;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sf
