#pragma once
// A linked shader program. The sources are written once for OpenGL ES 3.0 and get the
// context's version line in front (ES 3.0, or 3.3 core on desktop GL).
#include <epoxy/gl.h>

#include <string>

namespace sf {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False (logged with the compiler's message) when a stage fails to compile or link.
    bool Build(const char* header, const char* vertex, const char* fragment, const std::string& name);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace sf
