#pragma once
// A plain colour laid over the whole screen (the hurt flash) does not need a blended pass of its
// own over every pixel: blending c over the world gives world * (1 - a) + c * a, which the world's
// shaders can give directly, one multiply-add after clamping their colour as the colour buffer
// would. See-through layers stay exact (a mix of two tinted colours is the tinted mix); glows that
// add light add only the world's share of it, and are clamped at the tint's ceiling after. A
// software rasteriser then saves a screen's worth of blended pixels while the flash shows.
#include <epoxy/gl.h>

#include "platform/engine/Math.h"

namespace sf {

struct ScreenTint {
    float keep = 1;           // the world's share of each pixel
    Vector3 add{0, 0, 0};     // the tint's own colour times its share

    static ScreenTint Over(const Color& c) { return {1 - c.a, Vector3(c.r, c.g, c.b) * c.a}; }
    Vector3 Apply(const Vector3& colour) const { return colour * keep + add; }
    // Sets a program's uTintKeep and uTintAdd (the program in use).
    void SetUniforms(GLint keepUniform, GLint addUniform) const {
        glUniform1f(keepUniform, keep);
        glUniform3f(addUniform, add.x, add.y, add.z);
    }
};

}  // namespace sf
