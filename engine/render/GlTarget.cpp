// Render-target read-back and release.
#include "engine/render/GlTarget.h"

#include "engine/render/Image.h"

namespace Engine {
GlTarget::~GlTarget() {
    // An expired owner means the context is gone, and the GL names with it. The colour texture is
    // not deleted here, as it belongs to the RenderTexture.
    if (owner.expired()) return;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depth) glDeleteRenderbuffers(1, &depth);
}

bool GlTarget::Read(Image& out) {
    if (owner.expired() || !framebuffer) return false;
    // The read binding is restored afterwards, so a read-back in mid-frame does not disturb the
    // caller's state.
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    out.Resize(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return glGetError() == GL_NO_ERROR;
}
}  // namespace Engine
