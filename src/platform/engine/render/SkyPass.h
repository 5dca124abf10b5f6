#pragma once
// The sky: a dome around the camera drawn on the far plane after the opaque world, so only the
// pixels nothing covers pay for it. The gradient is worked out at the dome's vertices (rings
// crowd together at the horizon, where it changes fastest); the sun's disc per pixel.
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

private:
    void BuildDome();

    GlProgram program_;
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
    GLint uViewProj_ = -1, uZenith_ = -1, uHorizon_ = -1, uGround_ = -1, uFogColor_ = -1, uSunDirection_ = -1,
          uSunColor_ = -1, uSunCos_ = -1, uSunInView_ = -1;
};

}  // namespace sf
