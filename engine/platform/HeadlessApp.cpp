// The headless backend.
#include "engine/platform/HeadlessApp.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
// Runs the game without a window: each frame advances by the same fixed step, and the subsystems
// are set up with a null renderer. Pictures are made on request by a separate offscreen GL
// renderer, which draws the scene as the last frame left it.
HeadlessApp::HeadlessApp() = default;

HeadlessApp::~HeadlessApp() {
    // The scene may hold GL-side caches of the offscreen renderer's textures: it goes first.
    Shutdown();
    offscreen.reset();
}

SubsystemOptions HeadlessApp::MakeSubsystemOptions() const {
    SubsystemOptions s;
    s.headless = true;
    s.prefsPath = options.prefsPath;
    s.nullRenderer = true;
    s.width = options.width;
    s.height = options.height;
    return s;
}

bool HeadlessApp::RunFrame() {
    if (HasQuit()) return false;
    StepFrame(FixedFrameTime);
    // Checked again so that a quit during this step ends the caller's loop at once.
    return !HasQuit();
}

bool HeadlessApp::Screenshot(const std::string& path) {
    // Both outcomes are remembered: a renderer is reused by later screenshots, and a failure is
    // neither retried nor logged again.
    if (!offscreen && !offscreenFailed) {
        offscreen = GlRenderer::CreateOffscreen(options.width, options.height);
        if (!offscreen) {
            offscreenFailed = true;
            Log("screenshot: no OpenGL context can be made here (Mesa's llvmpipe and SDL's offscreen video "
                "driver are needed)");
        }
    }
    if (!offscreen) return false;
    UiDrawList ui;
    // Without a UI system the list stays empty and only the scene is drawn.
    if (UiSystem* system = runtime->Find<UiSystem>())
        system->BuildDrawList(
            runtime->GetScene(), ui,
            Vec2(static_cast<float>(offscreen->Width()), static_cast<float>(offscreen->Height())));
    offscreen->Render(runtime->GetScene(), ui);
    Image image;
    if (!offscreen->ReadPixels(image)) {
        Log("screenshot: the frame could not be read back");
        return false;
    }
    return SavePng(image, path);
}
}  // namespace Engine
