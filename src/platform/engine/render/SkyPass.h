#pragma once
// The sky: a dome around the camera drawn on the far plane after the opaque world, so only the
// pixels nothing covers pay for it. The gradient is worked out at the dome's vertices (rings
// crowd together at the horizon, where it changes fastest); the sun's disc per pixel, and only
// while the sun or its glow is in view: otherwise a program that passes the vertex colour on.
// Rings under the material's `coveredBelow` are left out: the scene's ground covers them.
#include "platform/engine/render/FrameContext.h"
#include "platform/engine/render/GlProgram.h"

namespace sf {

class SkyPass {
public:
    SkyPass() = default;
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    ~SkyPass();

    bool Init(const char* shaderHeader);
    void Draw(const FrameContext& frame);
    // Whether the dome leaves rings out under the sky's `coveredBelow`; the frame's colour must
    // then be cleared first.
    static bool LeavesOutLowSky(const SkyMaterial& sky);

private:
    struct Program {
        GlProgram gl;
        GLint uViewProj = -1, uZenith = -1, uHorizon = -1, uGround = -1, uFogColor = -1, uSunDirection = -1,
              uSunColor = -1, uSunCos = -1;
        bool Build(const char* shaderHeader, const char* fragment, const char* name);
    };
    void BuildDome();

    Program withSun_, plain_;
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace sf
