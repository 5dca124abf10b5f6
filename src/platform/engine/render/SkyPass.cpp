#include "platform/engine/render/SkyPass.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <vector>

#include "platform/engine/render/Shaders.h"

namespace sf {
namespace {
constexpr int kSegments = 32;
constexpr int kRings = 24;  // from straight down to straight up
constexpr int kRimPoints = 12;
constexpr float kRimMargin = 1.06f;
constexpr float kBoxBeyondGlow = 1.6f;  // the polygon of rim points sits inside the true circle

// Ring r's elevation in degrees: from -90 to +90, squared towards the horizon.
float RingElevation(int r) {
    const float u = static_cast<float>(r) / kRings * 2.0f - 1.0f;
    return 90.0f * u * std::abs(u);
}

// The lowest ring the dome is drawn from when the ground hides the sky below `coveredBelow`:
// the highest at or under it, so no sky above that elevation goes missing.
int FirstRingDrawn(float coveredBelow) {
    int first = 0;
    while (first + 1 <= kRings / 2 && RingElevation(first + 1) <= coveredBelow + 1e-3f) ++first;
    return first;
}

struct ScreenBox {
    GLint x, y;
    GLsizei width, height;
};

// The screen's box around the sun's glow, from points on its rim; none when part of the rim is
// behind the camera (then the sun is worked out over the whole sky).
std::optional<ScreenBox> SunBox(const Matrix4& viewProj, const Vector3& toSun, float reach, const Vector2& screen) {
    const Vector3 a = glm::normalize(glm::cross(std::abs(toSun.y) < 0.9f ? vec::Up : vec::Right, toSun));
    const Vector3 b = glm::cross(toSun, a);
    const Vector4 centre = viewProj * Vector4(toSun, 1.0f);
    if (centre.w <= 1e-3f) return std::nullopt;
    const Vector2 mid = Vector2(centre) / centre.w;
    Vector2 lo = mid, hi = mid;
    for (int i = 0; i < kRimPoints; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kRimPoints;
        const Vector3 rim = toSun * std::cos(reach) + (a * std::cos(angle) + b * std::sin(angle)) * std::sin(reach);
        const Vector4 clip = viewProj * Vector4(rim, 1.0f);
        if (clip.w <= 1e-3f) return std::nullopt;
        const Vector2 ndc = mid + (Vector2(clip) / clip.w - mid) * kRimMargin;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    const Vector2 p0 = glm::clamp((lo * 0.5f + 0.5f) * screen, Vector2(0), screen);
    const Vector2 p1 = glm::clamp((hi * 0.5f + 0.5f) * screen, Vector2(0), screen);
    const auto x0 = static_cast<GLint>(std::floor(p0.x)), y0 = static_cast<GLint>(std::floor(p0.y));
    return ScreenBox{x0, y0, static_cast<GLsizei>(std::ceil(p1.x)) - x0, static_cast<GLsizei>(std::ceil(p1.y)) - y0};
}
}  // namespace

bool SkyPass::LeavesOutLowSky(const SkyMaterial& sky) { return FirstRingDrawn(sky.coveredBelow) > 0; }

SkyPass::~SkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertices_) glDeleteBuffers(1, &vertices_);
    if (indices_) glDeleteBuffers(1, &indices_);
}

bool SkyPass::Program::Build(const char* shaderHeader, const char* fragment, const char* name) {
    if (!gl.Build(shaderHeader, shaders::kSkyVertex, fragment, name)) return false;
    uViewProj = gl.Uniform("uViewProj");
    uZenith = gl.Uniform("uZenith");
    uHorizon = gl.Uniform("uHorizon");
    uGround = gl.Uniform("uGround");
    uFogColor = gl.Uniform("uFogColor");
    uSunDirection = gl.Uniform("uSunDirection");
    uSunColor = gl.Uniform("uSunColor");
    uSunCos = gl.Uniform("uSunCos");
    return true;
}

bool SkyPass::Init(const char* shaderHeader) {
    if (!withSun_.Build(shaderHeader, shaders::kSkyFragment, "sky") ||
        !plain_.Build(shaderHeader, shaders::kSkyPlainFragment, "sky without the sun"))
        return false;
    BuildDome();
    return true;
}

void SkyPass::BuildDome() {
    std::vector<Vector3> points;
    for (int r = 0; r <= kRings; ++r) {
        // Elevation from -90 to +90 degrees, squared towards the horizon: RingElevation's, kept in
        // radians as it always was, so the dome's vertices stay the same to the last bit.
        const float u = static_cast<float>(r) / kRings * 2.0f - 1.0f;
        const float elevation = 1.5707963f * u * std::abs(u);
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 6.2831853f * static_cast<float>(s) / kSegments;
            points.emplace_back(std::cos(elevation) * std::cos(a), std::sin(elevation), std::cos(elevation) * std::sin(a));
        }
    }
    std::vector<std::uint16_t> indices;
    const int columns = kSegments + 1;
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            const auto a = static_cast<std::uint16_t>(r * columns + s), b = static_cast<std::uint16_t>(a + 1),
                       d = static_cast<std::uint16_t>(a + columns), c = static_cast<std::uint16_t>(d + 1);
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    indexCount_ = static_cast<GLsizei>(indices.size());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(Vector3)), points.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void SkyPass::Draw(const FrameContext& frame) {
    const SkyMaterial& sky = frame.sky;
    Matrix4 rotationOnly = frame.view;
    rotationOnly[3] = Vector4(0, 0, 0, 1);
    const Matrix4 viewProj = frame.projection * rotationOnly;
    auto use = [&](const Program& p) {
        p.gl.Use();
        glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(p.uZenith, 1, glm::value_ptr(Vector3(sky.zenith)));
        glUniform3fv(p.uHorizon, 1, glm::value_ptr(Vector3(sky.horizon)));
        glUniform3fv(p.uGround, 1, glm::value_ptr(Vector3(sky.ground)));
        glUniform3fv(p.uFogColor, 1, glm::value_ptr(frame.fogColor));
        glUniform3fv(p.uSunDirection, 1, glm::value_ptr(frame.sunDirection));
        glUniform3fv(p.uSunColor, 1, glm::value_ptr(Vector3(sky.sunColor)));
        glUniform2f(p.uSunCos, std::cos(sky.sunSize), std::cos(sky.sunSize * 0.75f));
    };
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // seen from inside
    glBindVertexArray(vao_);
    // The rings are stored from the bottom up, each kSegments quads.
    const GLsizei skipped = FirstRingDrawn(sky.coveredBelow) * kSegments * 6;
    const GLsizei drawn = indexCount_ - skipped;
    const void* firstIndex = reinterpret_cast<const void*>(static_cast<uintptr_t>(skipped) * sizeof(std::uint16_t));
    // The whole dome without the sun, then the sun's disc and glow only in the screen's box
    // around them: most of the sky then pays for the gradient alone.
    use(plain_);
    glDrawElements(GL_TRIANGLES, drawn, GL_UNSIGNED_SHORT, firstIndex);
    // The glow reaches about 8 degrees from the sun's centre.
    const float reach = 0.14f + sky.sunSize;
    if (frame.SphereVisible(frame.cameraPosition + frame.sunDirection, reach)) {
        // The box reaches further than the glow's visible edge, so it leaves no seam.
        if (const auto box = SunBox(viewProj, frame.sunDirection, reach * kBoxBeyondGlow, frame.screen)) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(box->x, box->y, box->width, box->height);
        }
        use(withSun_);
        glDrawElements(GL_TRIANGLES, drawn, GL_UNSIGNED_SHORT, firstIndex);
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace sf
