/*
 * Owns an off-screen framebuffer and keeps it between frames. Begin binds it, making new buffers
 * only when the size changes; the scene is then drawn, and End copies it to the window. End takes
 * its source size from the last successful Begin, so it must follow one.
 */
#include "platform/engine/render/SceneTarget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace sf {

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names and size make a second call harmless and force the next Begin to allocate.
    framebuffer_ = colour_ = depth_ = 0;
    size_ = {0, 0};
}

Vector2 SceneTarget::SceneSize(Vector2 screen, float scale) {
    // A 1280 by 720 window at 0.5 gives 640 by 360; a scale of 0 gives 1 by 1.
    scale = std::clamp(scale, 0.0f, 1.0f);
    return {std::max(1.0f, std::round(screen.x * scale)), std::max(1.0f, std::round(screen.y * scale))};
}

bool SceneTarget::Begin(Vector2 size) {
    // One refusal is final for this object, so the allocation and its warning are not repeated
    // every frame.
    if (failed_) return false;
    if (size != size_) {
        Release();
        const auto w = static_cast<GLsizei>(size.x), h = static_cast<GLsizei>(size.y);
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::Warning("Renderer: no off-screen buffer for the scene; it is drawn at the window's resolution");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            failed_ = true;
            return false;
        }
        // Recorded only once the framebuffer is complete, so a matching size means usable buffers.
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    return true;
}

void SceneTarget::End(Vector2 screen) {
    const auto sw = static_cast<GLint>(size_.x), sh = static_cast<GLint>(size_.y);
    const auto w = static_cast<GLint>(screen.x), h = static_cast<GLint>(screen.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Each scene pixel becomes a block of window pixels: a filtered copy costs the software
    // rasteriser as much again as a fifth of the whole frame (3.5 ms of 23 on one thread).
    glBlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
}

}  // namespace sf
