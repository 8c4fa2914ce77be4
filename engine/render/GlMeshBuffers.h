// The GL copy of a Mesh: vertex array, vertex and index buffers (internal to the GL renderer).
#pragma once
#include <epoxy/gl.h>

#include "engine/render/GpuSlot.h"

namespace Engine {
struct GlMeshBuffers : GpuResource {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    ~GlMeshBuffers() override {
        if (owner.expired()) return;
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vertices) glDeleteBuffers(1, &vertices);
        if (indices) glDeleteBuffers(1, &indices);
    }
};
}  // namespace Engine
