#pragma once
// Where the world is drawn when the scene runs below the window's resolution: an off-screen
// colour and depth buffer at a fraction of the window's size, scaled up onto the window (one
// copy, each scene pixel a block of window pixels) before the interface is drawn over it at the window's own resolution. A
// software rasteriser pays per pixel, so half the width and height cost about a quarter.
#include <epoxy/gl.h>

#include "platform/engine/Math.h"

namespace sf {

class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // The size the scene is drawn at for a window of `screen` pixels and a scale in (0, 1]:
    // never below one pixel.
    static Vector2 SceneSize(Vector2 screen, float scale);
    // Binds the off-screen buffers, made (again) at `size`; false (the window is drawn into as
    // usual) when the driver refuses them.
    bool Begin(Vector2 size);
    // Scales what was drawn up onto the window and binds the window again.
    void End(Vector2 screen);

private:
    void Release();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    Vector2 size_{0, 0};
    bool failed_ = false;
};

}  // namespace sf
