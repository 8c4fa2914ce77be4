// The OpenGL renderer's inside, shared by its files: the vertex and instance layouts, the
// programs and their uniforms, the GL objects and the per-camera scratch lists. Internal to
// engine/render.
#pragma once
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
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlMeshBuffers.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlRenderer.h"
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
namespace GlDetail {
// Holds the vertex and instance layouts sent to GL and the state one renderer keeps from Init to
// Release. Init builds the programs, the buffers and the built-in textures. Render then sorts the
// active cameras into order, gives those not hidden by a UI cover to RenderCamera and ends with
// DrawUi. Blit goes straight to Pass, and the chain fields tell it where a null destination leads.
// The GL work relies on the context stored here being current.
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};

// Floats only, so there is no padding: 16 + 12 + 4 + 4 + 4 = 40 floats, 160 bytes, with color at
// byte 112 and emission at 128.
struct Instance {
    float model[16];
    float normal[12];  // three columns of the normal matrix, padded to vec4
    float color[4];
    float emission[4];
    float uvTransform[4];
};

// 24 bytes: 12 + 8 + 4. CreateBuffers ties the fields to attributes 0, 1 and 2 through offsetof,
// so their order may change, but a new type or component count needs its call changed too.
struct DynamicVertex {
    float position[3];
    float uv[2];
    std::uint8_t color[4];
};

struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;
};

inline std::uint8_t To8(float f) {
    // Clamps before the cast, as converting an out-of-range float to an integer is undefined.
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f);
}

inline Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// GL records the currently bound GL_ARRAY_BUFFER in the currently bound vertex array, so bind both
// first. Divisor 0 steps the attribute per vertex, 1 per instance.
inline void SetAttribute(GLuint location, GLint size, GLsizei stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

inline void SetColorAttribute(GLuint location, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL_TRUE normalises the bytes, so the shader reads 255 as 1.0 and 51 as 0.2.
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offset));
}

// An effect that is also a Behaviour follows its active state; another kind counts as active
// whenever it exists. The cast turns null into null, so null ends up false.
inline bool IsEffectActive(ImageEffect* effect) {
    if (auto* b = dynamic_cast<Behaviour*>(effect)) return b->IsActiveAndEnabled();
    return effect != nullptr;
}
}  // namespace GlDetail
using namespace GlDetail;

struct GlRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // CreateOffscreen sets both flags only after Create succeeds. On failure the destructor
    // therefore leaves the window and the video subsystem to CreateOffscreen, which must not
    // release them twice.
    bool ownsWindow = false;
    bool ownsVideo = false;
    bool finishBeforeSwap = false;  // the video driver's swap does not flush (offscreen)
    // Only its lifetime matters, not the 0. The destructor resets it after Release and before
    // deleting the context, so GPU objects that outlive the renderer can tell that their GL names
    // are gone.
    std::shared_ptr<void> alive = std::make_shared<int>(0);

    // A new program must also join the list in Release; otherwise its own destructor would delete
    // it after the context has gone.
    GlProgram meshProgram, dynamicProgram, skyProgram, uiProgram;
    GlProgram copyProgram, grayProgram, blurProgram, brightProgram, bloomBlurProgram, combineProgram;
    // BuildPrograms fills this struct and the next two by position, so the field order must match
    // its list of lookups; swapped fields would still compile.
    struct {
        GLint viewProj, view, lightDir, lightColor, ambient, lit, fog, fogColor, clipDepth;
    } meshU{};
    struct {
        GLint viewProj, view, fog, fogColor, clipDepth;
    } dynU{};
    struct {
        GLint right, up, forward, horizon, top, exponent;
    } skyU{};
    GLint uiScreen = -1;
    // GL ignores a set to location -1, so a uniform that a pass lacks needs no special case.
    struct PostUniforms {
        GLint dstOrigin = -1, dstSize = -1, flip = -1;
        // For blur, a is uStep and b is uRadius; for combine, a is the uBloom sampler, fixed to
        // texture unit 1.
        GLint a = -1, b = -1, c = -1;  // pass-specific
    };
    PostUniforms copyU, grayU, blurU, brightU, bloomBlurU, combineU;

    GLuint instanceBuffer = 0;
    GLuint dynamicVao = 0, dynamicVertices = 0, dynamicIndices = 0;
    GLuint uiVao = 0, uiVertices = 0, uiIndices = 0;
    // Has no attributes: a core profile refuses to draw without a bound vertex array, even when
    // the shader reads no vertex data.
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
    // The mesh, texture, lit flag and kind hold for the whole batch; what differs per object
    // travels in Instance.
    struct MeshBatch {
        Mesh* mesh;
        GLuint texture;
        bool lit;
        ShaderKind kind;
        std::size_t firstInstance;
        std::size_t count;
        float nearest;  // depth of the batch's nearest instance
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
    // Refilled by each Render that has a world: cameras with a target texture first, then by
    // depth, ties keeping the world's order. Screen 1, texture 5, screen 0 becomes texture 5,
    // screen 0, screen 1.
    std::vector<Camera*> order;
    std::vector<UiVertex> sentUiVertices;  // what the UI buffers hold
    std::vector<std::uint32_t> sentUiIndices;
    std::size_t sentUiFrom = 0;
    // The UI's triangles regrouped by texture (see GroupUi), and the scratch it uses.
    struct UiBatch {
        Texture* texture;
        float x0, y0, x1, y1;  // the box around every triangle in it
        std::size_t first, count;
    };
    std::vector<UiBatch> uiBatches;
    std::vector<std::uint32_t> uiTriangleBatch;
    std::vector<std::uint32_t> groupedUiIndices;
    void GroupUi(const UiDrawList& ui, std::size_t from);
    std::array<std::unique_ptr<RenderTexture>, 3> chain;

    // Where Blit with no destination draws while an effect chain runs.
    bool inChain = false;
    // Read only while inChain is set. Null means the window, and Blit then asks Pass to flip.
    RenderTexture* chainTarget = nullptr;
    Viewport chainViewport;

    // Render zeroes this before its first camera, so the count spans the cameras and the UI.
    int drawCalls = 0;
    // ReadPixels fails while this is 0, as no frame has been drawn yet.
    int framesRendered = 0;

    bool Init();
    bool BuildPrograms();
    void CreateBuffers();
    void MakeBuiltinTextures();
    // Needs the context current. Names still 0 after a failed Init are harmless, since GL skips 0
    // when deleting.
    void Release();
    // In pixels, which can exceed the window's size on high-density displays, and at least 1.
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
    void CollectMeshes(RenderWorld& world, const Camera& camera);
    std::size_t BatchMeshes();
    void DrawMeshBatches(std::size_t firstTransparentBatch);
    void DrawDynamic(const Mat4& viewProj, const Mat4& view, const Camera& camera);
    void AppendSprite(SpriteRenderer& sprite);
    void AppendTrail(TrailRenderer& trail, const Vec3& eye);
    void AppendParticles(ParticleEmitter& emitter, const Vec3& right, const Vec3& up);
    void AddDynamicBatch(GLuint texture, bool additive, std::size_t firstIndex);
    // Draws the list from index `from` on (what comes before it is hidden).
    void DrawUi(const UiDrawList& ui, std::size_t from);
    void Pass(const Material* material, int pass, RenderTexture& src, RenderTexture* dst, const Viewport& vp,
              bool flip);
    void SetFog(GLint fog, GLint fogColor, bool additive) const;
    static float FogClipDepth(const Camera& camera);
    float clipDepth = 0;  // the drawing camera's, see FogClipDepth
    RenderTexture& ChainTexture(int index, int width, int height);
};

}  // namespace Engine
