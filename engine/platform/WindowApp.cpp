// The SDL2 window backend.
#include "engine/platform/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/AdVideoPanel.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/UiDrawList.h"
#include "engine/services/Ads.h"
#include "engine/services/Application.h"
#include "engine/services/Links.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
// Runs the shared frame loop in an SDL window. Open makes the window and the GL renderer, and
// Attach hands that renderer to the runtime. Each RunFrame then drains the SDL events, reads the
// steering keys, steps the loop, presents and waits out the frame. HandleEvent turns mouse, touch,
// keys and window state into calls on Input and the frame loop. The fixedFrames flag picks between
// measured time and fixed steps, and also keeps a minimised window stepping.
WindowApp::WindowApp() = default;

WindowApp::~WindowApp() {
    // The renderer lives in the runtime and needs the window's context until it is gone.
    Shutdown();
    if (window) SDL_DestroyWindow(window);
    // SDL counts subsystem starts, so this undoes only the one made in Open. sdlVideo covers an
    // Open that started SDL but got no window.
    if (window || sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowApp::Open() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // the first finger is read as itself
    // With both hints off, SDL does not turn touches into mouse events or the reverse, so one
    // press does not arrive as two.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log(std::string("window: SDL video could not start: ") + SDL_GetError());
        return false;
    }
    sdlVideo = true;
    // SDL reads the GL attributes when it creates the window; set afterwards they would have no
    // effect on it.
    GlRenderer::PrepareWindowAttributes();
    window =
        SDL_CreateWindow("Skyroll", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log(std::string("window: could not be created: ") + SDL_GetError());
        return false;
    }
    created = GlRenderer::Create(window);
    if (!created) {
        Log("window: no OpenGL 3.3 core context");
        return false;
    }
    // The runtime does not exist yet, so -1 stands for no request from the game; Pace asks again
    // every frame.
    ChooseSwap(ResolveFrameRate(options.fps, -1));
    fixedFrames = options.frames >= 0 || options.fixedSteps;
    return true;
}

SubsystemOptions WindowApp::MakeSubsystemOptions() const {
    SubsystemOptions s;
    s.headless = false;
    s.prefsPath = options.prefsPath;
    s.nullRenderer = false;
    s.width = options.width;
    s.height = options.height;
    return s;
}

void WindowApp::Attach() {
    // After the first Attach created is empty, so a restart keeps the renderer the runtime already
    // owns and only renews the hooks below.
    if (created) renderer = static_cast<GlRenderer*>(runtime->Provide<Renderer>(std::move(created)));
    if (Links* links = runtime->Find<Links>())
        links->opener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    // Ads is a new instance after each restart, so its presenter must be set again. The lambda
    // looks the scene up when a video is shown, so it holds no pointer into an old one.
    if (Ads* ads = runtime->Find<Ads>()) {
        Runtime* rt = runtime.get();
        ads->presenter = [rt](const std::string& placement, Ads::Callback done) {
            AdVideoPanel::Show(rt->GetScene(), placement, std::move(done));
        };
    }
    // Zero means there is no previous frame: NextDelta then steps 1/60 s and leaves out the time
    // spent building the scene.
    lastCounter = 0;
}

void WindowApp::UpdatePointer(float windowX, float windowY, bool down) {
    // SDL reports the mouse in window points; the UI works in drawable pixels (HiDPI differs).
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // In a 540-point window with 1080 drawable pixels, x = 270 becomes 270 * 1080 / 540 = 540. The
    // max guards against dividing by a zero size.
    const Vec2 pixels(windowX * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1)),
                      windowY * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1)));
    if (Input* input = runtime->Find<Input>()) input->SetPointer(pixels, down);
}

void WindowApp::SetPaused(bool nowMinimised, bool nowFocused) {
    // The app counts as paused while minimised or unfocused, and only a change of that combined
    // state is posted. Losing focus and then minimising gives one pause; restoring without focus
    // gives no resume until focus returns.
    const bool wasPaused = minimised || !focused;
    if (nowFocused != focused) loop.PostFocus(nowFocused);
    minimised = nowMinimised;
    focused = nowFocused;
    const bool isPaused = minimised || !focused;
    if (isPaused != wasPaused) loop.PostPause(isPaused);
}

void WindowApp::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(minimised, false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(minimised, true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true, focused);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetPaused(false, focused);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL made from touches are dropped, because the finger cases below
            // handle those touches.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
            UpdatePointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y), mouseDown);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            if (Input* input = runtime->Find<Input>()) {
                // A flipped wheel reports both axes with the opposite sign, so -1 turns them back.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input->AddWheel(
                    Vec2(static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip));
            }
            break;
        case SDL_MOUSEMOTION:
            // While a finger is tracked it owns the pointer, and mouse movement must not pull it
            // away.
            if (e.motion.which == SDL_TOUCH_MOUSEID || touchFinger >= 0) break;
            UpdatePointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), mouseDown);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger down owns the pointer until it lifts. If 7 is tracked, events of 9
            // are dropped, and after 7 lifts 9 stays ignored until a new finger-down, as
            // touchFinger is then -1.
            if (e.type == SDL_FINGERDOWN && touchFinger < 0)
                touchFinger = static_cast<long long>(e.tfinger.fingerId);
            if (static_cast<long long>(e.tfinger.fingerId) != touchFinger) break;
            // Touch positions are normalised to the window.
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window, &ww, &wh);
            const bool down = e.type != SDL_FINGERUP;
            UpdatePointer(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh), down);
            // Let go only after the release has been passed on, or the pointer would stay down.
            if (!down) touchFinger = -1;
            break;
        }
        case SDL_KEYDOWN: {
            Input* input = runtime->Find<Input>();
            // Auto-repeat of a held key is skipped, so holding Escape goes back once.
            if (!input || e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                    input->PressBack();
                    break;
                case SDLK_SPACE:
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    input->PressStart();
                    break;
                case SDLK_p:
                    input->PressPause();
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

void WindowApp::UpdateSteer() {
    Input* input = runtime->Find<Input>();
    if (!input) return;
    // SDL refreshes this array while events are pumped, so RunFrame calls this after its event
    // loop. Scancodes name key positions, so A and D keep their place on other layouts.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    float steer = 0;
    if (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A]) steer -= 1;
    if (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D]) steer += 1;
    // Written every frame, also as 0, so steering stops when the keys are released; left and right
    // together cancel out.
    input->steer = steer;
}

float WindowApp::NextDelta() {
    const Uint64 now = SDL_GetPerformanceCounter();
    float delta = FixedFrameTime;
    // Reproducible runs (--frames, scenarios) step a fixed 1/60 s whatever the wall clock did; the frame
    // loop clamps the measured time after a stall.
    if (!fixedFrames && lastCounter != 0)
        delta = static_cast<float>(static_cast<double>(now - lastCounter) /
                                   static_cast<double>(SDL_GetPerformanceFrequency()));
    lastCounter = now;
    return delta;
}

int WindowApp::ResolveFrameRate(int commandLine, int requested) {
    // 0 counts as given and stays 0 for uncapped, while a game request of 0 or less falls through
    // to 60.
    if (commandLine >= 0) return commandLine;
    return requested > 0 ? requested : 60;
}

void WindowApp::ChooseSwap(int fps) {
    // Pace calls this every frame, so the swap interval is touched only when the rate changes.
    // ResolveFrameRate cannot return the initial -2, so the first call always goes through.
    if (fps == pacedRate) return;
    pacedRate = fps;
    // Vsync paces 60 fps by itself; any other rate, or a driver without it, uses the frame cap.
    vsync = fps == 60 && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync) SDL_GL_SetSwapInterval(0);
}

void WindowApp::Pace(std::uint64_t frameStart) {
    const Application* application = runtime ? runtime->Find<Application>() : nullptr;
    const int fps = ResolveFrameRate(options.fps, application ? application->RequestedFrameRate() : -1);
    ChooseSwap(fps);
    if (fps <= 0 || vsync) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = 1.0 / fps;
    for (;;) {
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        // At 30 fps the target is 33.3 ms. After 10 ms of work 23.3 ms are left, so it sleeps 22
        // ms and spins through the remaining 1.3 ms.
        const double left = target - elapsed;
        if (left <= 0) break;
        // Sleep most of the wait, spin the last millisecond: SDL_Delay overshoots.
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
}

bool WindowApp::RunFrame() {
    if (HasQuit()) return false;
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
        if (HasQuit()) return false;
    }
    // Runs with fixed steps go on while minimised, only without drawing, so their frame count does
    // not depend on the window.
    if (minimised && !fixedFrames) {
        // Nothing to show and the game is paused: deliver the pause, then wait for the window.
        loop.DispatchApplicationEvents(*runtime);
        // With a null event SDL leaves what arrived in the queue for the next RunFrame to poll.
        // The 100 ms limit lets Run regain control even when nothing happens.
        SDL_WaitEventTimeout(nullptr, 100);
        // Keeps the minimised time from being measured as one long frame.
        lastCounter = 0;
        return !HasQuit();
    }
    UpdateSteer();
    loop.render = !minimised;
    StepFrame(NextDelta());
    // StepFrame may have quit on the game's request; there is nothing more to present or wait for.
    if (HasQuit()) return false;
    if (renderer && loop.render) {
        // The Frame timer inside StepFrame has already ended, so presentation needs its own to be
        // timed as well.
        PhaseTimer frame(stats.get(), FrameStats::Frame);
        PhaseTimer render(stats.get(), FrameStats::Render);
        renderer->Present();
    }
    // frameStart was taken before the events were read, so the wait covers only what the whole
    // frame left over.
    Pace(frameStart);
    return true;
}

bool WindowApp::Screenshot(const std::string& path) {
    if (!renderer) return false;
    // Draw the current state again and read it back before any swap.
    UiDrawList ui;
    const Vec2 drawable(static_cast<float>(renderer->Width()), static_cast<float>(renderer->Height()));
    if (UiSystem* system = runtime->Find<UiSystem>())
        system->BuildDrawList(runtime->GetScene(), ui, drawable);
    renderer->Render(runtime->GetScene(), ui);
    Image image;
    if (!renderer->ReadPixels(image)) {
        Log("screenshot: the frame could not be read back");
        return false;
    }
    return SavePng(image, path);
}
}  // namespace Engine
