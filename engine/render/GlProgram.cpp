// Shader compilation and linking for the GL renderer.
#include "engine/render/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Turns the source text of a vertex and a fragment stage into one linked program. Build compiles
// both through the helper here, links them and only then replaces id, so a failure at either step
// is logged and leaves the earlier program usable. Each GL call needs the context to be current.
GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A length of 0 or 1 still gives one zero byte, so log.data() reads as an empty string.
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Log("render: shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            ") does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::~GlProgram() {
    Release();
}

void GlProgram::Release() {
    if (id) glDeleteProgram(id);
    // Zeroed so that the destructor's later call, which may come after the context is gone, does
    // nothing.
    id = 0;
}

bool GlProgram::Build(const std::string& name, const std::string& vertex, const std::string& fragment) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
    // Tested only after both stages have compiled, so one run logs the errors of each.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The program keeps its attached shaders alive; this marks them to go when it is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        Log("render: shader '" + name + "' does not link: " + log.data());
        glDeleteProgram(program);
        return false;
    }
    if (id) glDeleteProgram(id);
    id = program;
    return true;
}
}  // namespace Engine
