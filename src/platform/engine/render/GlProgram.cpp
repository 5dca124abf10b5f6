/*
 * Compiles a vertex and a fragment stage behind a shared header and links them into one program,
 * logging the library's message when a step fails.
 */
#include "platform/engine/render/GlProgram.h"

#include <vector>

#include "platform/engine/Log.h"

namespace sf {
namespace {

GLuint Compile(GLenum stage, const char* header, const char* body, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the strings in order, so the header's version line comes ahead of the body, as GLSL
    // requires.
    const char* parts[2] = {header, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte keeps the text a valid empty string when there is no log.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    log::Error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + " failed: " + text.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* header, const char* vertex, const char* fragment, const std::string& name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, header, vertex, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header, fragment, name);
    // Both stages have been compiled by now, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // An attached shader is only marked here and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char text[1024] = {};
    glGetProgramInfoLog(id_, sizeof text, nullptr, text);
    log::Error("Shader " + name + " failed to link: " + text);
    glDeleteProgram(id_);
    // Zero keeps the destructor from deleting the program again.
    id_ = 0;
    return false;
}

}  // namespace sf
