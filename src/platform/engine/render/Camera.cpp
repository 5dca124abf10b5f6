/*
 * Lists enabled cameras, picks the main one and converts between world and screen. Both
 * conversions take the field of view and the interface screen's size, so a direction and a
 * projected point agree. The matrices are worked out afresh on each call, so nothing has to be
 * refreshed after a camera moves.
 */
#include "platform/engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/RenderList.h"
#include "platform/engine/ui/UiScreen.h"

namespace sf {

Camera::~Camera() { RenderList<Camera>::Remove(this); }

void Camera::Load(const Fields& f) {
    f.Get("fieldOfView", fieldOfView);
    f.Get("nearClipPlane", nearClipPlane);
    f.Get("farClipPlane", farClipPlane);
    f.Get("backgroundColor", backgroundColor);
    if (f.String("clearFlags") == "SolidColor") clearFlags = CameraClearFlags::SolidColor;
}

void Camera::OnEnable() { RenderList<Camera>::Add(this); }
void Camera::OnDisable() { RenderList<Camera>::Remove(this); }

Camera* Camera::main() {
    const auto& cameras = RenderList<Camera>::Items();
    for (Camera* c : cameras)
        if (c->gameObject()->CompareTag(kMainCameraTag)) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::ScreenAspect() {
    const Vector2 size = UiScreen::Size();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = gameObject()->transform();
    // The object's scale is left out, so a scaled parent cannot stretch the view.
    const Matrix4 world = glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const { return ProjectionMatrix(aspect, nearClipPlane); }

Matrix4 Camera::ProjectionMatrix(float aspect, float nearPlane) const {
    // Left-handed: the view looks along +Z, as the world is laid out.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix(ScreenAspect()) * view;
    const Vector2 size = UiScreen::Size();
    // For this projection w is the depth along the view, so a point level with the camera would
    // divide by zero. Behind it w is negative and x and y come out mirrored: check z first.
    if (std::abs(clip.w) < 1e-6f) return {0, 0, view.z};
    const Vector2 ndc = Vector2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, view.z};
}

Vector3 Camera::ScreenPointToDirection(Vector2 screenPoint) const {
    const Vector2 size = UiScreen::Size();
    const Vector2 ndc = screenPoint / glm::max(size, Vector2{1, 1}) * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // On 1920 x 1080 at 60 degrees, point (1440, 540) has ndc (0.5, 0) and gives (0.513, 0, 1)
    // before normalizing.
    const Vector3 local{ndc.x * tanHalf * ScreenAspect(), ndc.y * tanHalf, 1.0f};
    return glm::normalize(gameObject()->transform().Rotation() * local);
}

}  // namespace sf
