#pragma once
// Camera-facing quads: particles, billboards, lines and trails. Each frame their quads are
// written into one buffer per picture and blend mode, then drawn with the depth test on and
// depth writes off: see-through ones first, glowing (additive) ones after.
#include <memory>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/render/FrameContext.h"
#include "platform/engine/render/GlProgram.h"
#include "platform/engine/render/GpuTextures.h"
#include "platform/engine/render/ParticleEmitter.h"

namespace sf {

class SpritePass {
public:
    SpritePass() = default;
    SpritePass(const SpritePass&) = delete;
    SpritePass& operator=(const SpritePass&) = delete;
    ~SpritePass();

    bool Init(const char* shaderHeader);
    void Gather(const FrameContext& frame, GpuTextures& textures);
    void Draw(const FrameContext& frame);
    // The picture of particles that have none, with its mipmaps.
    GLuint SoftDot(GpuTextures& textures) const { return textures.GetMipmapped(softDot_); }
    // Draws a speck in a corner with each picture, see-through and glowing, for the renderer's
    // warm-up before a frame's clear; the next Gather starts afresh.
    void WarmDrawStates(const std::vector<GLuint>& pictures);
    size_t QuadCount() const;

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
    };
    struct Bucket {
        ParticleBlend blend;
        GLuint texture;
        std::vector<Vertex> vertices;
    };
    std::vector<Vertex>& BucketFor(ParticleBlend blend, GLuint texture);
    void AddQuad(std::vector<Vertex>& out, const Vector3 corners[4], const Color& colour, float vAlong0 = 0, float vAlong1 = 1);
    void AddFacing(std::vector<Vertex>& out, const FrameContext& frame, Vector3 centre, Vector2 halfSize, float rotation,
                   const Color& colour);
    void AddRibbon(std::vector<Vertex>& out, const FrameContext& frame, const std::vector<Vector3>& points,
                   float widthFrom, float widthTo, const Color& from, const Color& to);
    void GatherParticles(const FrameContext& frame, GpuTextures& textures);
    void GatherLines(const FrameContext& frame, GpuTextures& textures);
    void DrawBucket(const Bucket& b);

    GlProgram program_;
    GLint uViewProj_ = -1, uFogColor_ = -1, uFogDensity_ = -1, uCameraPosition_ = -1, uAdditive_ = -1, uTexture_ = -1;
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Bucket> buckets_;
    std::vector<Vector3> points_;
    std::shared_ptr<Texture> softDot_;
};

}  // namespace sf
