#pragma once
// The world drawn at a fraction of the window's resolution and stretched to it, for machines
// that draw in software: the interface is drawn after, at full resolution, so text and buttons
// stay sharp while the world costs scale squared of its pixels. At scale 1 nothing changes and
// the world is drawn straight into the window.
#include <epoxy/gl.h>

#include "platform/engine/Math.h"

namespace sf {

class SceneTarget {
public:
    static constexpr float kMinScale = 0.5f;

    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Binds where the world is drawn for a window of `screen` pixels and sets the viewport.
    void Begin(Vector2 screen, float scale);
    // Stretches the world onto the window (when it was drawn smaller) and binds the window.
    void End(Vector2 screen);

private:
    void Resize(int width, int height);
    void Release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool active_ = false;
};

}  // namespace sf
