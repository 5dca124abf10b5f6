/*
 * Derives the camera's position, axes and six culling planes from its two matrices, and tests
 * bounding spheres against those planes.
 */
#include "platform/engine/render/FrameContext.h"

namespace sf {

void FrameContext::SetCamera(const Matrix4& viewMatrix, const Matrix4& projectionMatrix) {
    view = viewMatrix;
    projection = projectionMatrix;
    viewProj = projection * view;
    const Matrix4 world = glm::inverse(view);
    cameraPosition = Vector3(world[3]);
    cameraRight = glm::normalize(Vector3(world[0]));
    cameraUp = glm::normalize(Vector3(world[1]));
    cameraForward = glm::normalize(Vector3(world[2]));
    // Planes from the rows of the view-projection matrix (left, right, bottom, top, near, far).
    const Matrix4 m = glm::transpose(viewProj);
    // After the transpose m[i] is row i. Clip space keeps x >= -w, hence row 3 plus row 0 for the
    // left plane.
    frustum = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Unit normals make the plane equation a distance, comparable with a radius.
    for (Vector4& p : frustum) p /= glm::length(Vector3(p));
}

bool FrameContext::SphereVisible(const Vector3& centre, float radius) const {
    // With radius 2, a centre 3 behind a plane is culled and one 1 behind is kept.
    for (const Vector4& p : frustum)
        if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
    return true;
}

}  // namespace sf
