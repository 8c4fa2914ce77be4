// The OpenGL renderer: context set-up, uploads, the per-camera passes, image effects and the
// UI list. Everything per object travels in instance or vertex attributes; uniforms change
// per camera and per batch only.
#include "engine/render/GlRenderer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlMeshBuffers.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShaderSource.h"
#include "engine/render/GlTarget.h"
#include "engine/render/GlTexture.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {
namespace {
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};

struct Instance {
    float model[16];
    float normal[12];  // three columns of the normal matrix, padded to vec4
    float color[4];
    float emission[4];
    float uvTransform[4];
};

struct DynamicVertex {
    float position[3];
    float uv[2];
    std::uint8_t color[4];
};

struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;
};

std::uint8_t To8(float f) {
    return static_cast<std::uint8_t>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f);
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void SetAttribute(GLuint location, GLint size, GLsizei stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

void SetColorAttribute(GLuint location, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offset));
}

bool IsEffectActive(ImageEffect* effect) {
    if (auto* b = dynamic_cast<Behaviour*>(effect)) return b->IsActiveAndEnabled();
    return effect != nullptr;
}
}  // namespace

struct GlRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool ownsWindow = false;
    bool ownsVideo = false;
    std::shared_ptr<void> alive = std::make_shared<int>(0);
    std::string device;

    GlProgram meshProgram, dynamicProgram, skyProgram, uiProgram;
    GlProgram copyProgram, grayProgram, blurProgram, brightProgram, bloomBlurProgram, combineProgram;
    struct {
        GLint viewProj, view, lightDir, lightColor, ambient, lit, fog, fogColor;
    } meshU{};
    struct {
        GLint viewProj, view, fog, fogColor;
    } dynU{};
    struct {
        GLint right, up, forward, horizon, top, exponent;
    } skyU{};
    GLint uiScreen = -1;
    struct PostUniforms {
        GLint dstOrigin = -1, dstSize = -1, flip = -1;
        GLint a = -1, b = -1, c = -1;  // pass-specific
    };
    PostUniforms copyU, grayU, blurU, brightU, bloomBlurU, combineU;

    GLuint instanceBuffer = 0;
    GLuint dynamicVao = 0, dynamicVertices = 0, dynamicIndices = 0;
    GLuint uiVao = 0, uiVertices = 0, uiIndices = 0;
    GLuint emptyVao = 0;
    Texture white, black, particleDot;

    // Per-camera scratch, kept between frames so a steady scene allocates nothing.
    struct MeshItem {
        MeshRenderer* renderer;
        Mesh* mesh;
        const Material* material;
        GLuint texture;
        bool lit;
        ShaderKind kind;
        float depth;
    };
    struct MeshBatch {
        Mesh* mesh;
        GLuint texture;
        bool lit;
        ShaderKind kind;
        std::size_t firstInstance;
        std::size_t count;
    };
    struct DynamicItem {
        RendererComponent* renderer;
        int group;  // sprites, trails, particles
        float depth;
    };
    struct DynamicBatch {
        GLuint texture;
        bool additive;
        std::size_t firstIndex;
        std::size_t count;
    };
    std::vector<MeshItem> opaque, transparent;
    std::vector<MeshBatch> meshBatches;
    std::vector<Instance> instances;
    std::vector<DynamicItem> dynamicItems;
    std::vector<DynamicBatch> dynamicBatches;
    std::vector<DynamicVertex> dynamicVertexData;
    std::vector<std::uint32_t> dynamicIndexData;
    std::vector<Camera*> order;
    std::array<std::unique_ptr<RenderTexture>, 3> chain;

    // Where Blit with no destination draws while an effect chain runs.
    bool inChain = false;
    RenderTexture* chainTarget = nullptr;
    Viewport chainViewport;

    int drawCalls = 0;
    int framesRendered = 0;

    bool Init();
    void Release();
    int DrawableWidth() const;
    int DrawableHeight() const;

    GLuint TextureName(Texture* texture, bool forTarget = false);
    GlMeshBuffers* Buffers(Mesh& mesh);
    GlTarget* Target(RenderTexture& rt);
    void BindTarget(RenderTexture* rt, const Viewport& vp);
    GLuint SourceTexture(RenderTexture& rt);

    void RenderCamera(Camera& camera);
    void DrawCamera(Camera& camera, RenderTexture* target, const Viewport& vp);
    void DrawSky(const Camera& camera, const Material& sky, bool flipped);
    void DrawMeshes(const Mat4& viewProj, const Mat4& view, const Camera& camera);
    void DrawDynamic(const Mat4& viewProj, const Mat4& view, const Camera& camera);
    void AppendSprite(SpriteRenderer& sprite);
    void AppendTrail(TrailRenderer& trail, const Vec3& eye);
    void AppendParticles(ParticleEmitter& emitter, const Vec3& right, const Vec3& up);
    void AddDynamicBatch(GLuint texture, bool additive, std::size_t firstIndex);
    void DrawUi(const UiDrawList& ui);
    void Pass(const Material* material, int pass, RenderTexture& src, RenderTexture* dst, const Viewport& vp,
              bool flip);
    void SetFog(GLint fog, GLint fogColor, bool additive) const;
    RenderTexture& ChainTexture(int index, int width, int height);
};

bool GlRenderer::Impl::Init() {
    device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    namespace S = GlShaderSource;
    bool ok = meshProgram.Build("mesh", S::MeshVertex(), S::WorldFragment());
    ok = dynamicProgram.Build("dynamic", S::DynamicVertex(), S::WorldFragment()) && ok;
    ok = skyProgram.Build("sky", S::SkyVertex(), S::SkyFragment()) && ok;
    ok = uiProgram.Build("ui", S::UiVertex(), S::UiFragment()) && ok;
    ok = copyProgram.Build("copy", S::FullscreenVertex(), S::CopyFragment()) && ok;
    ok = grayProgram.Build("grayscale", S::FullscreenVertex(), S::GrayscaleFragment()) && ok;
    ok = blurProgram.Build("blur", S::FullscreenVertex(), S::BlurFragment()) && ok;
    ok = brightProgram.Build("bloom bright pass", S::FullscreenVertex(), S::BloomBrightFragment()) && ok;
    ok = bloomBlurProgram.Build("bloom blur", S::FullscreenVertex(), S::BloomBlurFragment()) && ok;
    ok = combineProgram.Build("bloom combine", S::FullscreenVertex(), S::BloomCombineFragment()) && ok;
    if (!ok) return false;

    const GLuint m = meshProgram.Id();
    meshU = {glGetUniformLocation(m, "uViewProj"), glGetUniformLocation(m, "uView"),
             glGetUniformLocation(m, "uLightDir"), glGetUniformLocation(m, "uLightColor"),
             glGetUniformLocation(m, "uAmbient"),  glGetUniformLocation(m, "uLit"),
             glGetUniformLocation(m, "uFog"),      glGetUniformLocation(m, "uFogColor")};
    const GLuint d = dynamicProgram.Id();
    dynU = {glGetUniformLocation(d, "uViewProj"), glGetUniformLocation(d, "uView"),
            glGetUniformLocation(d, "uFog"), glGetUniformLocation(d, "uFogColor")};
    const GLuint s = skyProgram.Id();
    skyU = {glGetUniformLocation(s, "uRight"),   glGetUniformLocation(s, "uUp"),
            glGetUniformLocation(s, "uForward"), glGetUniformLocation(s, "uHorizon"),
            glGetUniformLocation(s, "uTop"),     glGetUniformLocation(s, "uExponent")};
    uiScreen = uiProgram.Uniform("uScreen");
    auto post = [](const GlProgram& p, const char* a, const char* b, const char* c) {
        PostUniforms u;
        u.dstOrigin = p.Uniform("uDstOrigin");
        u.dstSize = p.Uniform("uDstSize");
        u.flip = p.Uniform("uFlip");
        if (a) u.a = p.Uniform(a);
        if (b) u.b = p.Uniform(b);
        if (c) u.c = p.Uniform(c);
        p.Use();
        glUniform1i(p.Uniform("uSrc"), 0);
        return u;
    };
    copyU = post(copyProgram, nullptr, nullptr, nullptr);
    grayU = post(grayProgram, "uIntensity", nullptr, nullptr);
    blurU = post(blurProgram, "uStep", "uRadius", nullptr);
    brightU = post(brightProgram, "uParameter", "uOffsetsA", "uOffsetsB");
    bloomBlurU = post(bloomBlurProgram, "uOffsetsA", "uOffsetsB", nullptr);
    combineU = post(combineProgram, "uBloom", nullptr, nullptr);
    glUniform1i(combineU.a, 1);
    for (const GlProgram* p : {&meshProgram, &dynamicProgram, &uiProgram}) {
        p->Use();
        glUniform1i(p->Uniform("uTexture"), 0);
    }

    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &emptyVao);

    glGenVertexArrays(1, &dynamicVao);
    glGenBuffers(1, &dynamicVertices);
    glGenBuffers(1, &dynamicIndices);
    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices);
    SetAttribute(0, 3, sizeof(DynamicVertex), offsetof(DynamicVertex, position), 0);
    SetAttribute(1, 2, sizeof(DynamicVertex), offsetof(DynamicVertex, uv), 0);
    SetColorAttribute(2, sizeof(DynamicVertex), offsetof(DynamicVertex, color));

    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVertices);
    glGenBuffers(1, &uiIndices);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices);
    SetAttribute(0, 2, sizeof(UiVertex), offsetof(UiVertex, x), 0);
    SetAttribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, u), 0);
    SetColorAttribute(2, sizeof(UiVertex), offsetof(UiVertex, r));
    glBindVertexArray(0);

    white.name = "white";
    white.image.Resize(1, 1);
    std::fill(white.image.pixels.begin(), white.image.pixels.end(), std::uint8_t{255});
    white.linearFilter = false;
    black.name = "black";
    black.image.Resize(1, 1);
    black.linearFilter = false;
    // Untextured particles are soft round dots rather than hard squares.
    particleDot.name = "particle";
    particleDot.image.Resize(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / 16.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / 16.0f - 1.0f;
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = particleDot.image.At(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = To8(a * a * (3.0f - 2.0f * a));
        }
    return glGetError() == GL_NO_ERROR;
}

void GlRenderer::Impl::Release() {
    for (auto& c : chain) c.reset();
    white.gpu.Reset();
    black.gpu.Reset();
    particleDot.gpu.Reset();
    for (GlProgram* p : {&meshProgram, &dynamicProgram, &skyProgram, &uiProgram, &copyProgram, &grayProgram,
                         &blurProgram, &brightProgram, &bloomBlurProgram, &combineProgram})
        p->Release();
    const GLuint vaos[] = {dynamicVao, uiVao, emptyVao};
    glDeleteVertexArrays(3, vaos);
    const GLuint buffers[] = {instanceBuffer, dynamicVertices, dynamicIndices, uiVertices, uiIndices};
    glDeleteBuffers(5, buffers);
}

int GlRenderer::Impl::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return std::max(w, 1);
}

int GlRenderer::Impl::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return std::max(h, 1);
}

GLuint GlRenderer::Impl::TextureName(Texture* texture, bool forTarget) {
    if (!texture) return TextureName(&white);
    auto* res = dynamic_cast<GlTexture*>(texture->gpu.resource.get());
    if (res && !res->BelongsTo(alive)) res = nullptr;
    if (res && texture->gpu.version == texture->version) return res->name;

    const Image& image = texture->image;
    const bool empty = image.width <= 0 || image.height <= 0 ||
                       image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4;
    if (!res) {
        auto made = std::make_unique<GlTexture>();
        made->owner = alive;
        glGenTextures(1, &made->name);
        res = made.get();
        texture->gpu.resource = std::move(made);
    }
    glBindTexture(GL_TEXTURE_2D, res->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (empty) {
        // Nothing drawn or painted yet: transparent black, sized later if it becomes a target.
        if (!forTarget && !res->renderTarget) {
            const std::uint8_t clear[4] = {0, 0, 0, 0};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
            res->width = res->height = 1;
        }
    } else if (res->width == image.width && res->height == image.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        res->width = image.width;
        res->height = image.height;
    }
    const bool mipmaps = texture->linearFilter && !res->renderTarget && !forTarget && !empty;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps                 ? GL_LINEAR_MIPMAP_LINEAR
                    : texture->linearFilter ? GL_LINEAR
                                            : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture->linearFilter ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    texture->gpu.version = texture->version;
    texture->glHandle = res->name;
    texture->glVersion = texture->version;
    return res->name;
}

GlMeshBuffers* GlRenderer::Impl::Buffers(Mesh& mesh) {
    auto* res = dynamic_cast<GlMeshBuffers*>(mesh.gpu.resource.get());
    if (res && !res->BelongsTo(alive)) res = nullptr;
    if (res && mesh.gpu.version == mesh.version) return res;
    if (!res) {
        auto made = std::make_unique<GlMeshBuffers>();
        made->owner = alive;
        glGenVertexArrays(1, &made->vao);
        glGenBuffers(1, &made->vertices);
        glGenBuffers(1, &made->indices);
        glBindVertexArray(made->vao);
        glBindBuffer(GL_ARRAY_BUFFER, made->vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made->indices);
        SetAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position), 0);
        SetAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal), 0);
        SetAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv), 0);
        SetColorAttribute(3, sizeof(MeshVertex), offsetof(MeshVertex, color));
        // Instance attributes: their buffer offsets are set per batch, the divisors once.
        for (GLuint loc = 4; loc <= 13; ++loc) {
            glEnableVertexAttribArray(loc);
            glVertexAttribDivisor(loc, 1);
        }
        res = made.get();
        mesh.gpu.resource = std::move(made);
    }
    std::vector<MeshVertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        MeshVertex& v = vertices[i];
        const Vec3& p = mesh.positions[i];
        const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}};
    }
    // Indices past the vertices would read outside the buffer: draw none rather than crash.
    const bool valid = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                   [&](std::uint32_t i) { return i < mesh.positions.size(); });
    glBindVertexArray(res->vao);
    glBindBuffer(GL_ARRAY_BUFFER, res->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    res->indexCount = valid ? static_cast<GLsizei>(mesh.indices.size() / 3 * 3) : 0;
    if (!valid) Log("render: mesh '" + mesh.name + "' has indices past its vertices; not drawn");
    mesh.gpu.version = mesh.version;
    return res;
}

GlTarget* GlRenderer::Impl::Target(RenderTexture& rt) {
    Texture& color = rt.ColorTexture();
    // Storage of the target's size; CPU pixels, if newer, go up with it.
    auto* tex = dynamic_cast<GlTexture*>(color.gpu.resource.get());
    if (!tex || !tex->BelongsTo(alive) || tex->width != rt.Width() || tex->height != rt.Height()) {
        const bool cpuPixels = color.image.width == rt.Width() && color.image.height == rt.Height();
        auto made = std::make_unique<GlTexture>();
        made->owner = alive;
        made->renderTarget = true;
        made->width = rt.Width();
        made->height = rt.Height();
        glGenTextures(1, &made->name);
        glBindTexture(GL_TEXTURE_2D, made->name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.Width(), rt.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     cpuPixels ? color.image.pixels.data() : nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        tex = made.get();
        color.gpu.resource = std::move(made);
        color.gpu.version = color.version;
        color.glHandle = tex->name;
        color.glVersion = color.version;
    } else if (color.gpu.version != color.version) {
        TextureName(&color, true);
    }

    auto* target = dynamic_cast<GlTarget*>(rt.gpu.resource.get());
    if (target && (!target->BelongsTo(alive) || target->colorName != tex->name)) target = nullptr;
    if (!target) {
        auto made = std::make_unique<GlTarget>();
        made->owner = alive;
        made->width = rt.Width();
        made->height = rt.Height();
        made->colorName = tex->name;
        glGenFramebuffers(1, &made->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, made->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex->name, 0);
        if (rt.DepthBits() > 0) {
            glGenRenderbuffers(1, &made->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, made->depth);
            glRenderbufferStorage(GL_RENDERBUFFER,
                                  rt.DepthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                                  rt.Width(), rt.Height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, made->depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log("render: a render texture of " + std::to_string(rt.Width()) + "x" +
                std::to_string(rt.Height()) + " is not a complete framebuffer");
        target = made.get();
        rt.gpu.resource = std::move(made);
    }
    return target;
}

void GlRenderer::Impl::BindTarget(RenderTexture* rt, const Viewport& vp) {
    glBindFramebuffer(GL_FRAMEBUFFER, rt ? Target(*rt)->framebuffer : 0);
    glViewport(vp.x, vp.y, vp.width, vp.height);
}

GLuint GlRenderer::Impl::SourceTexture(RenderTexture& rt) {
    Texture& color = rt.ColorTexture();
    if (rt.GpuIsNewer() && rt.gpu.resource && rt.gpu.resource->BelongsTo(alive)) {
        if (auto* tex = dynamic_cast<GlTexture*>(color.gpu.resource.get())) return tex->name;
    }
    // The CPU image is the truth (headless-made or never drawn): upload it.
    rt.CpuImage();
    return TextureName(&color);
}

RenderTexture& GlRenderer::Impl::ChainTexture(int index, int width, int height) {
    auto& slot = chain[static_cast<std::size_t>(index)];
    if (!slot)
        slot = std::make_unique<RenderTexture>(width, height, 24);
    else
        slot->Resize(width, height);
    return *slot;
}

void GlRenderer::Impl::SetFog(GLint fog, GLint fogColor, bool additive) const {
    const RenderSettings* settings = RenderSettings::Current();
    if (settings && settings->fog) {
        glUniform4f(fog, settings->fogStart, settings->fogEnd, 1.0f, additive ? 1.0f : 0.0f);
        glUniform3f(fogColor, settings->fogColor.r, settings->fogColor.g, settings->fogColor.b);
    } else {
        glUniform4f(fog, 0, 1, 0, 0);
    }
}

void GlRenderer::Impl::RenderCamera(Camera& camera) {
    RenderTexture* target = camera.targetTexture;
    const int tw = camera.TargetWidth(), th = camera.TargetHeight();
    Viewport vp;
    vp.x = static_cast<int>(std::lround(std::clamp(camera.rect.x, 0.0f, 1.0f) * tw));
    vp.y = static_cast<int>(std::lround(std::clamp(camera.rect.y, 0.0f, 1.0f) * th));
    vp.width = camera.PixelWidth();
    vp.height = camera.PixelHeight();
    if (target) vp.y = th - vp.y - vp.height;  // targets are stored top row first

    bool anyEffect = false;
    for (ImageEffect* e : camera.ImageEffects()) anyEffect = anyEffect || IsEffectActive(e);
    if (!anyEffect) {
        DrawCamera(camera, target, vp);
        if (target) target->MarkGpuNewer(true);
        return;
    }

    // Effects: draw into a work texture, run the chain, then copy to the camera's target.
    RenderTexture* current = &ChainTexture(0, vp.width, vp.height);
    RenderTexture* spare = &ChainTexture(1, vp.width, vp.height);
    DrawCamera(camera, current, {0, 0, vp.width, vp.height});
    current->MarkGpuNewer(true);
    const bool wasInChain = inChain;
    RenderTexture* const previousTarget = chainTarget;
    const Viewport previousViewport = chainViewport;
    inChain = true;
    chainTarget = target;
    chainViewport = vp;
    // By index: an effect may add or remove effects while it runs.
    for (std::size_t i = 0; i < camera.ImageEffects().size(); ++i) {
        ImageEffect* e = camera.ImageEffects()[i];
        if (!IsEffectActive(e)) continue;
        e->OnRenderImage(*current, *spare);
        std::swap(current, spare);
    }
    inChain = wasInChain;
    chainTarget = previousTarget;
    chainViewport = previousViewport;
    Pass(nullptr, 0, *current, target, vp, target == nullptr);
    if (target) target->MarkGpuNewer(true);
}

void GlRenderer::Impl::DrawCamera(Camera& camera, RenderTexture* target, const Viewport& vp) {
    BindTarget(target, vp);
    const bool flipped = target != nullptr;
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const RenderSettings* settings = RenderSettings::Current();
    const Material* sky = settings ? settings->skybox : nullptr;
    const Color bg = camera.backgroundColor;
    // Backgrounds are opaque, so pictures of a camera (captures, screenshots) are too.
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    if (camera.clearFlags == CameraClearFlags::Skybox && sky && sky->shader == ShaderKind::Sky)
        DrawSky(camera, *sky, flipped);

    Mat4 projection = camera.ProjectionMatrix();
    // Targets are drawn upside down so their rows come out top row first, like every Image.
    if (flipped) projection = glm::scale(Mat4(1.0f), Vec3(1, -1, 1)) * projection;
    const Mat4 view = camera.ViewMatrix();
    const Mat4 viewProj = projection * view;
    glFrontFace(flipped ? GL_CW : GL_CCW);
    DrawMeshes(viewProj, view, camera);
    DrawDynamic(viewProj, view, camera);
    glFrontFace(GL_CCW);
}

void GlRenderer::Impl::DrawSky(const Camera& camera, const Material& sky, bool flipped) {
    const Transform* t = camera.GetTransform();
    if (!t) return;
    const Quat q = glm::normalize(t->Rotation());
    const float tanHalf = std::tan(
        glm::radians(std::clamp(camera.orthographic ? 60.0f : camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    const Vec3 right = q * Vec3(1, 0, 0) * (tanHalf * camera.Aspect());
    const Vec3 up = q * Vec3(0, 1, 0) * (tanHalf * (flipped ? -1.0f : 1.0f));
    const Vec3 forward = q * Vec3(0, 0, 1);
    const Color top = sky.GetColor("_TopColor");
    const float exponent = sky.HasProperty("_Exponent") ? sky.GetFloat("_Exponent") : 1.0f;
    skyProgram.Use();
    glUniform3fv(skyU.right, 1, glm::value_ptr(right));
    glUniform3fv(skyU.up, 1, glm::value_ptr(up));
    glUniform3fv(skyU.forward, 1, glm::value_ptr(forward));
    glUniform3f(skyU.horizon, sky.color.r, sky.color.g, sky.color.b);
    glUniform3f(skyU.top, top.r, top.g, top.b);
    glUniform1f(skyU.exponent, exponent > 0 ? exponent : 1.0f);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    glDepthMask(GL_TRUE);
}

void GlRenderer::Impl::DrawMeshes(const Mat4& viewProj, const Mat4& view, const Camera& camera) {
    RenderWorld* world = RenderWorld::Current();
    if (!world) return;
    const Frustum frustum = Frustum::FromMatrix(camera.CullingMatrix());
    const Transform* ct = camera.GetTransform();
    const Vec3 eye = ct ? ct->Position() : Vec3(0);
    const Vec3 forward = ct ? glm::normalize(ct->Forward()) : Vec3(0, 0, 1);

    opaque.clear();
    transparent.clear();
    for (RendererComponent* r : world->Renderers()) {
        if (r->GetKind() != RendererComponent::Kind::Mesh || !r->IsActiveAndEnabled()) continue;
        auto* mr = static_cast<MeshRenderer*>(r);
        if (!mr->mesh || mr->mesh->indices.empty() || !camera.IsLayerVisible(mr->gameObject->layer)) continue;
        const Aabb bounds = mr->WorldBounds();
        if (!frustum.Intersects(bounds)) continue;
        const Material* m = mr->SharedMaterial();
        const ShaderKind kind = m ? m->shader : ShaderKind::Lit;
        MeshItem item{mr,
                      mr->mesh.get(),
                      m,
                      TextureName(m ? m->mainTexture : nullptr),
                      kind == ShaderKind::Lit || kind == ShaderKind::Transparent,
                      kind,
                      glm::dot(bounds.Center() - eye, forward)};
        if (kind == ShaderKind::Transparent || kind == ShaderKind::Additive)
            transparent.push_back(item);
        else
            opaque.push_back(item);
    }
    if (opaque.empty() && transparent.empty()) return;

    std::sort(opaque.begin(), opaque.end(), [](const MeshItem& a, const MeshItem& b) {
        if (a.lit != b.lit) return a.lit < b.lit;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.mesh < b.mesh;
    });
    std::sort(transparent.begin(), transparent.end(),
              [](const MeshItem& a, const MeshItem& b) { return a.depth > b.depth; });

    instances.clear();
    meshBatches.clear();
    auto add = [this](const MeshItem& item) {
        const Mat4& model = item.renderer->gameObject->GetTransform()->LocalToWorld();
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
        const Material* m = item.material;
        const Color c = m ? m->color : Color::White();
        const Color e = m ? m->emission : Color(0, 0, 0, 1);
        const Vec2 scale = m ? m->mainTextureScale : Vec2(1);
        const Vec2 offset = m ? m->mainTextureOffset : Vec2(0);
        Instance in{};
        std::memcpy(in.model, glm::value_ptr(model), sizeof(in.model));
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) in.normal[col * 4 + row] = normal[col][row];
        in.color[0] = c.r, in.color[1] = c.g, in.color[2] = c.b, in.color[3] = c.a;
        in.emission[0] = e.r, in.emission[1] = e.g, in.emission[2] = e.b, in.emission[3] = 0;
        in.uvTransform[0] = scale.x, in.uvTransform[1] = scale.y, in.uvTransform[2] = offset.x,
        in.uvTransform[3] = offset.y;
        if (!meshBatches.empty()) {
            MeshBatch& last = meshBatches.back();
            if (last.mesh == item.mesh && last.texture == item.texture && last.kind == item.kind &&
                last.firstInstance + last.count == instances.size()) {
                ++last.count;
                instances.push_back(in);
                return;
            }
        }
        meshBatches.push_back({item.mesh, item.texture, item.lit, item.kind, instances.size(), 1});
        instances.push_back(in);
    };
    for (const MeshItem& item : opaque) add(item);
    const std::size_t firstTransparentBatch = meshBatches.size();
    for (const MeshItem& item : transparent) add(item);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);

    meshProgram.Use();
    glUniformMatrix4fv(meshU.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(meshU.view, 1, GL_FALSE, glm::value_ptr(view));
    const RenderSettings* settings = RenderSettings::Current();
    const Color ambient = settings ? settings->ambientLight : Color(0.4f, 0.4f, 0.4f);
    glUniform3f(meshU.ambient, ambient.r, ambient.g, ambient.b);
    const Light* sun = world->Sun();
    const Vec3 lightDir = sun ? sun->Direction() : Vec3(0, -1, 0);
    const Color lightColor = sun ? sun->color : Color::Black();
    const float intensity = sun ? sun->intensity : 0.0f;
    glUniform3fv(meshU.lightDir, 1, glm::value_ptr(lightDir));
    glUniform3f(meshU.lightColor, lightColor.r * intensity, lightColor.g * intensity,
                lightColor.b * intensity);
    SetFog(meshU.fog, meshU.fogColor, false);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    int lit = -1;
    int blend = -1;  // 0 opaque, 1 alpha, 2 additive
    for (std::size_t b = 0; b < meshBatches.size(); ++b) {
        const MeshBatch& batch = meshBatches[b];
        GlMeshBuffers* buffers = Buffers(*batch.mesh);
        if (buffers->indexCount == 0) continue;
        const int wantBlend = b < firstTransparentBatch ? 0 : batch.kind == ShaderKind::Additive ? 2 : 1;
        if (wantBlend != blend) {
            if (wantBlend == 0) {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                // Opaque surfaces keep the cleared, opaque alpha whatever their colour's alpha.
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
            } else {
                glEnable(GL_BLEND);
                glDepthMask(GL_FALSE);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                if (wantBlend == 1)
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                else
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            }
            if ((wantBlend == 2) != (blend == 2)) SetFog(meshU.fog, meshU.fogColor, wantBlend == 2);
            blend = wantBlend;
        }
        if (static_cast<int>(batch.lit) != lit) {
            lit = batch.lit;
            glUniform1i(meshU.lit, lit);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glBindVertexArray(buffers->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const std::size_t base = batch.firstInstance * sizeof(Instance);
        const GLsizei stride = sizeof(Instance);
        for (GLuint col = 0; col < 4; ++col)
            glVertexAttribPointer(4 + col, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + offsetof(Instance, model) + col * 16));
        for (GLuint col = 0; col < 3; ++col)
            glVertexAttribPointer(
                8 + col, 3, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<const void*>(base + offsetof(Instance, normal) + col * 16));
        glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, emission)));
        glVertexAttribPointer(13, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, uvTransform)));
        glDrawElementsInstanced(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++drawCalls;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::Impl::AddDynamicBatch(GLuint texture, bool additive, std::size_t firstIndex) {
    const std::size_t count = dynamicIndexData.size() - firstIndex;
    if (count == 0) return;
    if (!dynamicBatches.empty()) {
        DynamicBatch& last = dynamicBatches.back();
        if (last.texture == texture && last.additive == additive &&
            last.firstIndex + last.count == firstIndex) {
            last.count += count;
            return;
        }
    }
    dynamicBatches.push_back({texture, additive, firstIndex, count});
}

void GlRenderer::Impl::AppendSprite(SpriteRenderer& sr) {
    Vec3 corners[4];
    if (!sr.WorldCorners(corners)) return;
    const Sprite& s = *sr.sprite;
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (s.texture && s.texture->Width() > 0 && s.texture->Height() > 0) {
        const float w = static_cast<float>(s.texture->Width()), h = static_cast<float>(s.texture->Height());
        u0 = s.rect.x / w;
        u1 = (s.rect.x + s.rect.z) / w;
        vTop = s.rect.y / h;
        vBottom = (s.rect.y + s.rect.w) / h;
    }
    if (sr.flipX) std::swap(u0, u1);
    if (sr.flipY) std::swap(vTop, vBottom);
    const Material* m = sr.SharedMaterial();
    const Color c = m ? Multiply(sr.color, m->color) : sr.color;
    const std::uint8_t rgba[4] = {To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
    const Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    const auto base = static_cast<std::uint32_t>(dynamicVertexData.size());
    const std::size_t firstIndex = dynamicIndexData.size();
    for (int i = 0; i < 4; ++i)
        dynamicVertexData.push_back({{corners[i].x, corners[i].y, corners[i].z},
                                     {uv[i].x, uv[i].y},
                                     {rgba[0], rgba[1], rgba[2], rgba[3]}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) dynamicIndexData.push_back(base + i);
    AddDynamicBatch(TextureName(s.texture), m && m->shader == ShaderKind::Additive, firstIndex);
}

void GlRenderer::Impl::AppendTrail(TrailRenderer& trail, const Vec3& eye) {
    const std::size_t n = trail.PointCount();
    if (n < 2) return;
    const Material* m = trail.SharedMaterial();
    const Color tint = m ? m->color : Color::White();
    const auto base = static_cast<std::uint32_t>(dynamicVertexData.size());
    const std::size_t firstIndex = dynamicIndexData.size();
    Vec3 lastSide(1, 0, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const TrailRenderer::Point& p = trail.GetPoint(i);
        const Vec3 before = trail.GetPoint(i > 0 ? i - 1 : i).position;
        const Vec3 after = trail.GetPoint(i + 1 < n ? i + 1 : i).position;
        Vec3 side = glm::cross(after - before, eye - p.position);
        const float len = glm::length(side);
        side = len > 1e-6f ? side / len : lastSide;
        lastSide = side;
        const Vec3 offset = side * (trail.WidthAt(p.age) * 0.5f);
        const Color c = Multiply(trail.ColorAt(p.age), tint);
        const std::uint8_t rgba[4] = {To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
        const float u = trail.time > 0 ? p.age / trail.time : 0.0f;
        const Vec3 a = p.position - offset, b = p.position + offset;
        dynamicVertexData.push_back({{a.x, a.y, a.z}, {u, 1}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
        dynamicVertexData.push_back({{b.x, b.y, b.z}, {u, 0}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t k = base + i * 2;
        for (std::uint32_t j : {k, k + 1, k + 3, k, k + 3, k + 2}) dynamicIndexData.push_back(j);
    }
    AddDynamicBatch(TextureName(m ? m->mainTexture : nullptr), m && m->shader == ShaderKind::Additive,
                    firstIndex);
}

void GlRenderer::Impl::AppendParticles(ParticleEmitter& emitter, const Vec3& right, const Vec3& up) {
    if (emitter.ParticleCount() == 0) return;
    const Material* m = emitter.SharedMaterial();
    const Color tint = m ? m->color : Color::White();
    Texture* texture = m && m->mainTexture ? m->mainTexture : &particleDot;
    const bool additive = !m || m->shader == ShaderKind::Additive;
    const std::size_t firstIndex = dynamicIndexData.size();
    for (const ParticleEmitter::Particle& p : emitter.Particles()) {
        const float half = emitter.SizeAt(p) * 0.5f;
        const Vec3 r = right * half, u = up * half;
        const Color c = Multiply(emitter.ColorAt(p), tint);
        const std::uint8_t rgba[4] = {To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
        const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                 p.position - r + u};
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        const auto base = static_cast<std::uint32_t>(dynamicVertexData.size());
        for (int i = 0; i < 4; ++i)
            dynamicVertexData.push_back({{corners[i].x, corners[i].y, corners[i].z},
                                         {uv[i].x, uv[i].y},
                                         {rgba[0], rgba[1], rgba[2], rgba[3]}});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) dynamicIndexData.push_back(base + i);
    }
    AddDynamicBatch(TextureName(texture), additive, firstIndex);
}

void GlRenderer::Impl::DrawDynamic(const Mat4& viewProj, const Mat4& view, const Camera& camera) {
    RenderWorld* world = RenderWorld::Current();
    if (!world) return;
    const Frustum frustum = Frustum::FromMatrix(camera.CullingMatrix());
    const Transform* ct = camera.GetTransform();
    const Vec3 eye = ct ? ct->Position() : Vec3(0);
    const Quat q = ct ? glm::normalize(ct->Rotation()) : Quat(1, 0, 0, 0);
    const Vec3 forward = q * Vec3(0, 0, 1), right = q * Vec3(1, 0, 0), up = q * Vec3(0, 1, 0);

    dynamicItems.clear();
    for (RendererComponent* r : world->Renderers()) {
        const auto kind = r->GetKind();
        if (kind == RendererComponent::Kind::Mesh || !r->IsActiveAndEnabled()) continue;
        if (!camera.IsLayerVisible(r->gameObject->layer)) continue;
        const Aabb bounds = r->WorldBounds();
        if (!frustum.Intersects(bounds)) continue;
        const int group = kind == RendererComponent::Kind::Sprite  ? 0
                          : kind == RendererComponent::Kind::Trail ? 1
                                                                   : 2;
        dynamicItems.push_back({r, group, glm::dot(bounds.Center() - eye, forward)});
    }
    if (dynamicItems.empty()) return;
    std::sort(dynamicItems.begin(), dynamicItems.end(), [](const DynamicItem& a, const DynamicItem& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.group != b.group) return a.group < b.group;
        return a.depth > b.depth;
    });

    dynamicVertexData.clear();
    dynamicIndexData.clear();
    dynamicBatches.clear();
    for (const DynamicItem& item : dynamicItems) {
        switch (item.group) {
            case 0:
                AppendSprite(*static_cast<SpriteRenderer*>(item.renderer));
                break;
            case 1:
                AppendTrail(*static_cast<TrailRenderer*>(item.renderer), eye);
                break;
            default:
                AppendParticles(*static_cast<ParticleEmitter*>(item.renderer), right, up);
                break;
        }
    }
    if (dynamicBatches.empty()) return;

    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamicVertexData.size() * sizeof(DynamicVertex)),
                 dynamicVertexData.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(dynamicIndexData.size() * sizeof(std::uint32_t)),
                 dynamicIndexData.data(), GL_STREAM_DRAW);
    dynamicProgram.Use();
    glUniformMatrix4fv(dynU.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(dynU.view, 1, GL_FALSE, glm::value_ptr(view));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    int additive = -1;
    for (const DynamicBatch& b : dynamicBatches) {
        if (static_cast<int>(b.additive) != additive) {
            additive = b.additive;
            if (additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            SetFog(dynU.fog, dynU.fogColor, b.additive);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(b.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::Impl::DrawUi(const UiDrawList& ui) {
    if (ui.commands.empty() || ui.vertices.empty()) return;
    const int w = DrawableWidth(), h = DrawableHeight();
    BindTarget(nullptr, {0, 0, w, h});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(UiVertex)),
                 ui.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.indices.size() * sizeof(std::uint32_t)),
                 ui.indices.data(), GL_STREAM_DRAW);
    uiProgram.Use();
    glUniform2f(uiScreen, static_cast<float>(w), static_cast<float>(h));
    glActiveTexture(GL_TEXTURE0);
    const std::size_t total = ui.indices.size();
    for (const UiDrawCommand& c : ui.commands) {
        if (c.indexCount == 0 || c.firstIndex >= total) continue;
        const std::size_t count = std::min<std::size_t>(c.indexCount, total - c.firstIndex);
        glBindTexture(GL_TEXTURE_2D, TextureName(c.texture));
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(c.firstIndex) * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void GlRenderer::Impl::Pass(const Material* material, int pass, RenderTexture& src, RenderTexture* dst,
                            const Viewport& vp, bool flip) {
    if (dst == &src) {
        // Reading and writing one texture is undefined in GL; go through a copy.
        RenderTexture& copy = ChainTexture(2, src.Width(), src.Height());
        Pass(nullptr, 0, src, &copy, {0, 0, src.Width(), src.Height()}, false);
        Pass(material, pass, copy, dst, vp, flip);
        return;
    }
    const GlProgram* program = &copyProgram;
    const PostUniforms* u = &copyU;
    const EffectShader effect = material ? material->effect : EffectShader::None;
    if (effect == EffectShader::Grayscale)
        program = &grayProgram, u = &grayU;
    else if (effect == EffectShader::Blur)
        program = &blurProgram, u = &blurU;
    else if (effect == EffectShader::Bloom && pass == 1)
        program = &brightProgram, u = &brightU;
    else if (effect == EffectShader::Bloom && pass == 2)
        program = &bloomBlurProgram, u = &bloomBlurU;
    else if (effect == EffectShader::Bloom)
        program = &combineProgram, u = &combineU;

    const GLuint source = SourceTexture(src);
    GLuint bloom = 0;
    if (program == &combineProgram) {
        Texture* t = material->GetTexture("_Bloom");
        bloom = t ? TextureName(t) : TextureName(&black);
    }
    BindTarget(dst, vp);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    program->Use();
    glUniform2f(u->dstOrigin, static_cast<float>(vp.x), static_cast<float>(vp.y));
    glUniform2f(u->dstSize, static_cast<float>(vp.width), static_cast<float>(vp.height));
    glUniform1i(u->flip, flip ? 1 : 0);
    if (program == &grayProgram) {
        glUniform1f(u->a, material->GetFloat("intensity"));
    } else if (program == &blurProgram) {
        glUniform2f(u->a, material->GetFloat("horizontalStep"), material->GetFloat("verticalStep"));
        glUniform1f(u->b, material->GetFloat("radius"));
    } else if (program == &brightProgram) {
        glUniform4fv(u->a, 1, glm::value_ptr(material->GetVector("_Parameter")));
        glUniform4fv(u->b, 1, glm::value_ptr(material->GetVector("_OffsetsA")));
        glUniform4fv(u->c, 1, glm::value_ptr(material->GetVector("_OffsetsB")));
    } else if (program == &bloomBlurProgram) {
        glUniform4fv(u->a, 1, glm::value_ptr(material->GetVector("_OffsetsA")));
        glUniform4fv(u->b, 1, glm::value_ptr(material->GetVector("_OffsetsB")));
    }
    if (bloom) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, bloom);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    if (dst) {
        dst->MarkGpuNewer(true);
        dst->ColorTexture().gpu.version = dst->ColorTexture().version;
    }
}

// ---------------------------------------------------------------------------------------------

GlRenderer::GlRenderer(std::unique_ptr<Impl> i) : impl(std::move(i)) {}

GlRenderer::~GlRenderer() {
    if (RenderWorld* w = RenderWorld::Current(); w && w->renderer == this) w->renderer = nullptr;
    if (!impl) return;
    if (impl->context) {
        SDL_GL_MakeCurrent(impl->window, impl->context);
        impl->Release();
        // Whatever still holds a GL object of ours must not free it from now on.
        impl->alive.reset();
        SDL_GL_DeleteContext(impl->context);
    }
    if (impl->ownsWindow && impl->window) SDL_DestroyWindow(impl->window);
    if (impl->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlRenderer::PrepareWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

std::unique_ptr<GlRenderer> GlRenderer::Create(SDL_Window* window) {
    if (!window) {
        Log("render: no window to draw into");
        return nullptr;
    }
    PrepareWindowAttributes();
    // SDL unloads the GL driver whenever a GL window goes away; one extra, never-released
    // reference keeps Mesa loaded for the life of the process, so a later renderer does not
    // pay for loading it again and the driver's own allocations stay attributable.
    SDL_GL_LoadLibrary(nullptr);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log(std::string("render: cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    if (epoxy_gl_version() < 33) {
        Log("render: OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) +
            "." + std::to_string(epoxy_gl_version() % 10));
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    impl->context = context;
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(std::move(impl)));
    if (!renderer->impl->Init()) {
        Log("render: the GL renderer could not set up its shaders");
        return nullptr;
    }
    return renderer;
}

std::unique_ptr<GlRenderer> GlRenderer::CreateOffscreen(int width, int height) {
    bool ownsVideo = false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log(std::string(
                    "render: no video device for offscreen drawing (try SDL_VIDEODRIVER=offscreen): ") +
                SDL_GetError());
            return nullptr;
        }
        ownsVideo = true;
    }
    PrepareWindowAttributes();
    SDL_Window* window =
        SDL_CreateWindow("Skyroll", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, std::max(width, 1),
                         std::max(height, 1), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        Log(std::string("render: cannot make an offscreen GL window: ") + SDL_GetError());
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto renderer = Create(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    renderer->impl->ownsWindow = true;
    renderer->impl->ownsVideo = ownsVideo;
    SDL_GL_SetSwapInterval(0);
    return renderer;
}

int GlRenderer::Width() const {
    return impl->DrawableWidth();
}
int GlRenderer::Height() const {
    return impl->DrawableHeight();
}
const char* GlRenderer::DeviceName() const {
    return impl->device.c_str();
}
int GlRenderer::LastDrawCalls() const {
    return impl->drawCalls;
}

void GlRenderer::Render(Scene&, const UiDrawList& ui) {
    Impl& r = *impl;
    SDL_GL_MakeCurrent(r.window, r.context);
    r.drawCalls = 0;
    const int w = r.DrawableWidth(), h = r.DrawableHeight();
    RenderWorld* world = RenderWorld::Current();
    if (world) {
        world->renderer = this;
        world->SetScreenSize(w, h);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (world) {
        r.order.clear();
        for (Camera* c : world->Cameras())
            if (c->IsActiveAndEnabled()) r.order.push_back(c);
        // Insertion sort: stable, and unlike std::stable_sort it needs no buffer each frame.
        const auto before = [](const Camera* a, const Camera* b) {
            const bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
            if (at != bt) return at;
            return a->depth < b->depth;
        };
        for (std::size_t i = 1; i < r.order.size(); ++i)
            for (std::size_t j = i; j > 0 && before(r.order[j], r.order[j - 1]); --j)
                std::swap(r.order[j], r.order[j - 1]);
        for (Camera* c : r.order) r.RenderCamera(*c);
    }
    r.DrawUi(ui);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++r.framesRendered;
}

void GlRenderer::RenderCamera(Camera& camera) {
    SDL_GL_MakeCurrent(impl->window, impl->context);
    impl->RenderCamera(camera);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass) {
    if (!src) return;
    SDL_GL_MakeCurrent(impl->window, impl->context);
    Impl& r = *impl;
    if (dst) {
        r.Pass(material, pass, *src, dst, {0, 0, dst->Width(), dst->Height()}, false);
    } else if (r.inChain) {
        r.Pass(material, pass, *src, r.chainTarget, r.chainViewport, r.chainTarget == nullptr);
    } else {
        r.Pass(material, pass, *src, nullptr, {0, 0, r.DrawableWidth(), r.DrawableHeight()}, true);
    }
}

bool GlRenderer::ReadPixels(Image& out) {
    Impl& r = *impl;
    if (r.framesRendered == 0) return false;
    SDL_GL_MakeCurrent(r.window, r.context);
    const int w = r.DrawableWidth(), h = r.DrawableHeight();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    out.Resize(w, h);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL counts rows from the bottom; images are top row first.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> scratch(row);
    for (int y = 0; y < h / 2; ++y) {
        std::uint8_t* a = out.pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = out.pixels.data() + static_cast<std::size_t>(h - 1 - y) * row;
        std::memcpy(scratch.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, scratch.data(), row);
    }
    return true;
}

void GlRenderer::Present() {
    SDL_GL_SwapWindow(impl->window);
}

void GlRenderer::Finish() {
    SDL_GL_MakeCurrent(impl->window, impl->context);
    glFinish();
}
}  // namespace Engine
