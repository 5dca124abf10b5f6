/*
 * Turns particles, billboards, lines and trails into world-space quads on the CPU and draws them
 * blended. Gather empties the buckets and fills them again, one for each pair of blend mode and
 * texture; Draw then sends them bucket by bucket through a single streamed vertex buffer and a
 * fixed index buffer. Init has to succeed first, because it makes the program, the buffers and the
 * fallback picture. Draw uses the quads the last Gather left, which were turned towards that
 * frame's camera, so both calls need the same frame context. Quads keep the order they were
 * gathered in.
 */
#include "platform/engine/render/SpritePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Billboard.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/RenderList.h"
#include "platform/engine/render/QuadIndices.h"
#include "platform/engine/render/Shaders.h"
#include "platform/engine/render/TrailRenderer.h"

namespace sf {
namespace {

constexpr int kSoftDotSize = 64;

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A round soft spot for particles without a picture of their own.
std::shared_ptr<Texture> MakeSoftDot() {
    // Every byte starts at 255, so the picture is white throughout and the loop only has to write
    // the fourth byte of each pixel, its alpha.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kSoftDotSize * kSoftDotSize * 4), 255);
    for (int y = 0; y < kSoftDotSize; ++y)
        for (int x = 0; x < kSoftDotSize; ++x) {
            // The half pixel measures from pixel centres: x = 0 gives -0.984 and x = 63 gives
            // 0.984, so the spot is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kSoftDotSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSoftDotSize * 2 - 1;
            // Alpha is 1 at the centre and reaches 0 at distance 1; the clamp keeps the corners,
            // about 1.39 away, from going negative. Squaring it below softens the rim: halfway
            // out, 0.5 becomes 0.25, stored as 63.
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            rgba[static_cast<size_t>((y * kSoftDotSize + x) * 4 + 3)] = static_cast<std::uint8_t>(a * a * 255.0f);
        }
    return std::make_shared<Texture>(kSoftDotSize, kSoftDotSize, std::move(rgba));
}

}  // namespace

SpritePass::~SpritePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool SpritePass::Init(const char* shaderHeader) {
    if (!program_.Build(shaderHeader, shaders::kSpriteVertex, shaders::kSpriteFragment, "sprite")) return false;
    uViewProj_ = program_.Uniform("uViewProj");
    uFogColor_ = program_.Uniform("uFogColor");
    uFogDensity_ = program_.Uniform("uFogDensity");
    uCameraPosition_ = program_.Uniform("uCameraPosition");
    uAdditive_ = program_.Uniform("uAdditive");
    uTexture_ = program_.Uniform("uTexture");
    softDot_ = MakeSoftDot();

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vao_);
    // Draw never binds the index buffer itself. It relies on the vertex array remembering this
    // binding, so the call must stay between the two glBindVertexArray calls.
    indexBuffer_ = CreateQuadIndexBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glBindVertexArray(0);
    return true;
}

// Looks for the bucket in a plain linear search and adds one when the pair is new. The reference
// it returns holds only until a later call adds a bucket, which may move them all, so callers
// finish with one before asking for the next.
std::vector<SpritePass::Vertex>& SpritePass::BucketFor(ParticleBlend blend, GLuint texture) {
    for (Bucket& b : buckets_)
        if (b.blend == blend && b.texture == texture) return b.vertices;
    buckets_.push_back({blend, texture, {}});
    return buckets_.back().vertices;
}

// Corners go around the quad: u runs from 0 to 1 between corners 0 and 1, and v changes from the
// edge 0-1 to the edge 2-3.
void SpritePass::AddQuad(std::vector<Vertex>& out, const Vector3 corners[4], const Color& colour, float vAlong0, float vAlong1) {
    out.push_back({corners[0], {0, vAlong0}, colour});
    out.push_back({corners[1], {1, vAlong0}, colour});
    out.push_back({corners[2], {1, vAlong1}, colour});
    out.push_back({corners[3], {0, vAlong1}, colour});
}

void SpritePass::AddFacing(std::vector<Vertex>& out, const FrameContext& frame, Vector3 centre, Vector2 halfSize,
                           float rotation, const Color& colour) {
    // Turns the camera's right and up axes by the rotation before scaling them. At a quarter turn,
    // right becomes the camera's up and up becomes the camera's left, so the picture turns
    // anticlockwise on screen.
    const float c = std::cos(rotation), s = std::sin(rotation);
    const Vector3 right = (frame.cameraRight * c + frame.cameraUp * s) * halfSize.x;
    const Vector3 up = (frame.cameraUp * c - frame.cameraRight * s) * halfSize.y;
    const Vector3 corners[4] = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
    AddQuad(out, corners, colour);
}

// Makes one quad for each pair of neighbouring points, so three points give two quads, with t
// running 0, 0.5, 1. Width and colour follow the point's number, not the distance covered.
void SpritePass::AddRibbon(std::vector<Vertex>& out, const FrameContext& frame, const std::vector<Vector3>& points,
                           float widthFrom, float widthTo, const Color& from, const Color& to) {
    if (points.size() < 2) return;
    const float last = static_cast<float>(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float t0 = static_cast<float>(i) / last, t1 = static_cast<float>(i + 1) / last;
        // The cross product below is perpendicular to both the segment and the view towards it. It
        // vanishes when the segment has no length or points straight at the camera, which is why
        // the camera's right is passed along as a substitute.
        const Vector3 along = points[i + 1] - points[i];
        // The strip turns about its own axis to face the camera.
        const Vector3 side = SafeNormalize(glm::cross(along, frame.cameraPosition - points[i]), frame.cameraRight);
        // Half the width goes to either side of the point: from 0 to 0.08 over two segments, the
        // offsets are 0, 0.02 and 0.04.
        const Vector3 s0 = side * (0.5f * Lerp(widthFrom, widthTo, t0));
        const Vector3 s1 = side * (0.5f * Lerp(widthFrom, widthTo, t1));
        const Vector3 corners[4] = {points[i] - s0, points[i] + s0, points[i + 1] + s1, points[i + 1] - s1};
        const Color c0 = glm::mix(from, to, t0), c1 = glm::mix(from, to, t1);
        // Written out here because AddQuad takes one colour for all four corners, while a ribbon's
        // quad blends between two.
        out.push_back({corners[0], {0, t0}, c0});
        out.push_back({corners[1], {1, t0}, c0});
        out.push_back({corners[2], {1, t1}, c1});
        out.push_back({corners[3], {0, t1}, c1});
    }
}

void SpritePass::Gather(const FrameContext& frame, GpuTextures& textures) {
    // Only the vertices are dropped. The buckets stay, so their memory is reused and their order
    // remains the same from frame to frame.
    for (Bucket& b : buckets_) b.vertices.clear();
    GatherParticles(frame, textures);
    GatherLines(frame, textures);
}

void SpritePass::GatherParticles(const FrameContext& frame, GpuTextures& textures) {
    for (ParticleEmitter* e : RenderList<ParticleEmitter>::Items()) {
        if (e->Particles().empty()) continue;
        const auto& picture = e->ResolvedTexture();
        auto& out = BucketFor(e->blend, textures.GetMipmapped(picture ? picture : softDot_));
        // Particles in world space are used as they stand; the others follow the object's matrix.
        // The matrix moves positions only, so the object's scale does not change a particle's
        // size.
        const Matrix4 toWorld = e->worldSpace ? Matrix4(1.0f) : e->gameObject()->transform().LocalToWorldMatrix();
        for (const Particle& p : e->Particles()) {
            const Vector3 at = e->worldSpace ? p.position : Vector3(toWorld * Vector4(p.position, 1.0f));
            const float half = e->SizeOf(p) * 0.5f;
            // 1.42 is just above the square root of 2, so the sphere reaches the corners of the
            // square at any rotation.
            if (!frame.SphereVisible(at, half * 1.42f)) continue;
            AddFacing(out, frame, at, {half, half}, p.rotation, e->ColorOf(p));
        }
    }
    for (Billboard* b : RenderList<Billboard>::Items()) {
        const Transform& t = b->gameObject()->transform();
        const Vector3 scale = t.LossyScale();
        // Unlike particles, a billboard grows with its object's scale. The length of this half
        // size is its half diagonal, which serves as the radius of the visibility test.
        const Vector2 half = b->size * Vector2(scale.x, scale.y) * 0.5f;
        if (!frame.SphereVisible(t.Position(), glm::length(half))) continue;
        const auto& picture = b->ResolvedTexture();
        AddFacing(BucketFor(b->blend, textures.GetMipmapped(picture ? picture : softDot_)), frame, t.Position(), half, 0,
                  b->color);
    }
}

void SpritePass::GatherLines(const FrameContext& frame, GpuTextures& textures) {
    for (LineRenderer* l : RenderList<LineRenderer>::Items()) {
        const float fade = l->Fade();
        if (fade <= 0 || l->positions.size() < 2) continue;
        // points_ is scratch space shared by lines and trails; AddRibbon has to use it up before
        // the next item overwrites it.
        l->WorldPoints(points_);
        auto& out = BucketFor(l->blend, textures.GetMipmapped(l->ResolvedTexture()));
        AddRibbon(out, frame, points_, l->startWidth, l->endWidth, l->startColor * Color(1, 1, 1, fade),
                  l->endColor * Color(1, 1, 1, fade));
    }
    for (TrailRenderer* t : RenderList<TrailRenderer>::Items()) {
        if (t->Points().empty()) continue;
        points_.clear();
        for (const auto& p : t->Points()) points_.push_back(p.position);
        // The object's present position closes the ribbon, so it reaches the object between
        // recorded points and a single recorded point is enough to draw.
        points_.push_back(t->gameObject()->transform().Position());
        auto& out = BucketFor(t->blend, textures.GetMipmapped(t->ResolvedTexture()));
        // Points run oldest first, so the trail's end values belong to the ribbon's beginning and
        // its start values to the object.
        AddRibbon(out, frame, points_, t->endWidth, t->startWidth, t->endColor, t->startColor);
    }
}

size_t SpritePass::QuadCount() const {
    size_t n = 0;
    for (const Bucket& b : buckets_) n += b.vertices.size() / 4;
    return n;
}

void SpritePass::Draw(const FrameContext& frame) {
    // Leaves before any GL state is touched when nothing was gathered.
    if (QuadCount() == 0) return;
    program_.Use();
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(frame.viewProj));
    glUniform3fv(uFogColor_, 1, glm::value_ptr(frame.fogColor));
    glUniform1f(uFogDensity_, frame.fogDensity);
    glUniform3fv(uCameraPosition_, 1, glm::value_ptr(frame.cameraPosition));
    glUniform1i(uTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    // A quad may show either side to the camera, depending on its corner order, so culling is off.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    for (ParticleBlend pass : {ParticleBlend::Alpha, ParticleBlend::Additive}) {
        // Additive output is premultiplied by the shader (alpha folded in, fog applied).
        if (pass == ParticleBlend::Alpha) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        else glBlendFunc(GL_ONE, GL_ONE);
        glUniform1f(uAdditive_, pass == ParticleBlend::Additive ? 1.0f : 0.0f);
        for (const Bucket& b : buckets_)
            if (b.blend == pass && !b.vertices.empty()) DrawBucket(b);
    }
    // Puts back fixed settings, not whatever was set before: blending off, depth writes and
    // culling on. Passes that follow can count on these.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void SpritePass::DrawBucket(const Bucket& b) {
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const size_t quads = b.vertices.size() / 4;
    // Indices are 16 bits wide and start from 0 in each draw, so a large bucket is cut into
    // slices. Each slice is uploaded to the start of the buffer, and the last one holds what
    // remains.
    for (size_t first = 0; first < quads; first += kQuadsPerDraw) {
        const size_t count = std::min(kQuadsPerDraw, quads - first);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * 4 * sizeof(Vertex)), b.vertices.data() + first * 4,
                     GL_STREAM_DRAW);
        // The attribute pointers take the buffer bound to GL_ARRAY_BUFFER at this moment, so it
        // must be bound before they are set.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

void SpritePass::WarmDrawStates(const std::vector<GLuint>& pictures) {
    // No camera: a quad a thousandth of the screen across in the bottom-left corner.
    constexpr float kLow = -0.999f, kHigh = -0.997f, kDepth = 0.5f;
    const Vector3 corners[4] = {{kLow, kLow, kDepth}, {kHigh, kLow, kDepth}, {kHigh, kHigh, kDepth}, {kLow, kHigh, kDepth}};
    // Whatever was gathered earlier goes too, so Draw below sees just the warm-up quads: one for
    // each distinct picture in each blend mode.
    buckets_.clear();
    for (ParticleBlend blend : {ParticleBlend::Alpha, ParticleBlend::Additive})
        for (GLuint picture : pictures) AddQuad(BucketFor(blend, picture), corners, Color(1, 1, 1, 1));
    Draw(FrameContext{});
    buckets_.clear();
}

}  // namespace sf
