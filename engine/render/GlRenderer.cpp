// The OpenGL renderer: context set-up and tear-down, the frame, read-back and the swap.
// Uploads live in GlRendererResources.cpp, the per-camera passes in GlRendererPasses.cpp.
#include <cstdlib>

#include "engine/render/GlRendererImpl.h"
#ifdef __linux__
#include <sched.h>
#endif

namespace Engine {
bool GlRenderer::Impl::Init() {
    if (!BuildPrograms()) return false;
    CreateBuffers();
    MakeBuiltinTextures();
    return glGetError() == GL_NO_ERROR;
}

// Every program, its uniform locations, and the texture units its samplers read.
bool GlRenderer::Impl::BuildPrograms() {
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
             glGetUniformLocation(m, "uFog"),      glGetUniformLocation(m, "uFogColor"),
             glGetUniformLocation(m, "uClipDepth")};
    const GLuint d = dynamicProgram.Id();
    dynU = {glGetUniformLocation(d, "uViewProj"), glGetUniformLocation(d, "uView"),
            glGetUniformLocation(d, "uFog"), glGetUniformLocation(d, "uFogColor"),
            glGetUniformLocation(d, "uClipDepth")};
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
    return true;
}

// The instance buffer and the vertex arrays of the streamed sprite and UI geometry.
void GlRenderer::Impl::CreateBuffers() {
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
}

void GlRenderer::Impl::MakeBuiltinTextures() {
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
}

// Needs the context current and `alive` still held, since resources stop freeing their GL objects
// once the token is gone.
void GlRenderer::Impl::Release() {
    for (auto& c : chain) c.reset();
    white.gpu.Reset();
    black.gpu.Reset();
    particleDot.gpu.Reset();
    for (GlProgram* p : {&meshProgram, &dynamicProgram, &skyProgram, &uiProgram, &copyProgram, &grayProgram,
                         &blurProgram, &brightProgram, &bloomBlurProgram, &combineProgram})
        p->Release();
    // GL skips names that are 0, so this also works when Init stopped at a shader and created none
    // of these.
    const GLuint vaos[] = {dynamicVao, uiVao, emptyVao};
    glDeleteVertexArrays(3, vaos);
    const GLuint buffers[] = {instanceBuffer, dynamicVertices, dynamicIndices, uiVertices, uiIndices};
    glDeleteBuffers(5, buffers);
}

// Real pixels, which can outnumber the window's own units on a high-density display. The minimum
// of 1 keeps viewports and later divisions valid when SDL reports 0.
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

// ---------------------------------------------------------------------------------------------

GlRenderer::GlRenderer(std::unique_ptr<Impl> i) : impl(std::move(i)) {}

// Tears down in dependency order: GL objects while the context is current, then the token, the
// context, the window and last the video subsystem. The window and subsystem go only if this
// renderer created them.
GlRenderer::~GlRenderer() {
    // The world keeps a plain pointer to its renderer, which would dangle. Another renderer
    // registered since then is left in place.
    if (RenderWorld* w = RenderWorld::Current(); w && w->renderer == this) w->renderer = nullptr;
    if (!impl) return;
    if (impl->context) {
        // GL deletes act on the current context, which may be another renderer's at this moment.
        SDL_GL_MakeCurrent(impl->window, impl->context);
        impl->Release();
        // Whatever still holds a GL object of ours must not free it from now on.
        impl->alive.reset();
        SDL_GL_DeleteContext(impl->context);
    }
    if (impl->ownsWindow && impl->window) SDL_DestroyWindow(impl->window);
    if (impl->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// Mesa's software rasteriser (llvmpipe) runs one thread per core the process may use. With
// one or two cores the main thread's own work, and an X server's, then holds up one of them
// for part of nearly every other frame, and that frame takes twice as long; twice as many
// threads split the work into pieces that even out. Other drivers ignore the setting, and a
// count the user set is kept. It must be set before the driver loads, with the first window.
void SpreadSoftwareRasterThreads() {
#ifdef __linux__
    if (std::getenv("LP_NUM_THREADS")) return;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return;
    const int count = CPU_COUNT(&cores);
    if (count < 1 || count > 2) return;
    setenv("LP_NUM_THREADS", std::to_string(count * 2).c_str(), 0);
#endif
}
}  // namespace

void GlRenderer::PrepareWindowAttributes() {
    SpreadSoftwareRasterThreads();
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
    const char* driver = SDL_GetCurrentVideoDriver();
    impl->finishBeforeSwap = driver && std::string(driver) == "offscreen";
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
    const std::size_t cover = ui.LastCover(w, h);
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
        // Under an opaque UI cover (a popup's backdrop) the screen's cameras draw nothing that
        // shows, and software GL pays for every pixel; cameras drawing into textures still run.
        for (Camera* c : r.order)
            if (cover == UiDrawList::NoCover || c->targetTexture) r.RenderCamera(*c);
    }
    r.DrawUi(ui, cover == UiDrawList::NoCover ? 0 : cover);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++r.framesRendered;
}

// Draws one camera at once, outside the frame's order; Camera::Render ends up here. The window is
// bound again afterwards so that later GL work does not land in the camera's texture.
void GlRenderer::RenderCamera(Camera& camera) {
    SDL_GL_MakeCurrent(impl->window, impl->context);
    impl->RenderCamera(camera);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Copies `src` through an optional effect. With no destination the result goes to the running
// camera's own target and viewport during an effect chain, and to the whole window otherwise. A
// null source does nothing.
void GlRenderer::Blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass) {
    if (!src) return;
    SDL_GL_MakeCurrent(impl->window, impl->context);
    Impl& r = *impl;
    if (dst) {
        r.Pass(material, pass, *src, dst, {0, 0, dst->Width(), dst->Height()}, false);
    } else if (r.inChain) {
        // Flipped only when the chain ends in the window, whose rows run bottom to top.
        r.Pass(material, pass, *src, r.chainTarget, r.chainViewport, r.chainTarget == nullptr);
    } else {
        r.Pass(material, pass, *src, nullptr, {0, 0, r.DrawableWidth(), r.DrawableHeight()}, true);
    }
}

// Copies the last frame out of the back buffer, so it belongs between Render and Present: after a
// swap that buffer's contents are undefined. Before the first frame it gives false and leaves
// `out` untouched.
bool GlRenderer::ReadPixels(Image& out) {
    Impl& r = *impl;
    if (r.framesRendered == 0) return false;
    SDL_GL_MakeCurrent(r.window, r.context);
    const int w = r.DrawableWidth(), h = r.DrawableHeight();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The image must have its full size first, as GL writes w * h * 4 bytes straight into it. On a
    // GL error it therefore stays resized.
    out.Resize(w, h);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL counts rows from the bottom; images are top row first.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> scratch(row);
    // Swaps rows in pairs from the outside in: with 5 rows, 0 with 4 and 1 with 3, and the middle
    // one stays.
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
    // SDL's offscreen driver swaps without flushing: unfinished frames pile up in llvmpipe and
    // the run stalls for seconds now and then. Finishing each frame keeps them real frames.
    if (impl->finishBeforeSwap) glFinish();
    SDL_GL_SwapWindow(impl->window);
}

void GlRenderer::Finish() {
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // Blocks until the GPU has carried out everything issued so far, which a timing measurement
    // needs.
    glFinish();
}
}  // namespace Engine
