// One linked GL shader program, with its compile and link errors sent to the log.
// Internal to the GL renderer (it includes the GL headers).
#pragma once
#include <epoxy/gl.h>

#include <string>

namespace Engine {
class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False (and a log line naming `name`) when a stage does not compile or the link fails.
    bool Build(const std::string& name, const std::string& vertex, const std::string& fragment);
    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(id, uniform); }
    GLuint Id() const { return id; }
    // Deletes the program now, while its context is current.
    void Release();

  private:
    GLuint id = 0;
};
}  // namespace Engine
