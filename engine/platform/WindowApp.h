// The desktop backend: an SDL2 window with an OpenGL renderer, SDL audio, mouse, touch and
// keyboard, a 60 fps pace and the stand-in video for rewarded ads.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {
class GlRenderer;

class WindowApp : public Platform {
  public:
    WindowApp();
    ~WindowApp() override;

    bool RunFrame() override;
    bool Screenshot(const std::string& path) override;
    bool IsHeadless() const override { return false; }

    // The frames per second the window paces: the command line's rate when one was given
    // (0 uncapped), else the game's request, else 60.
    static int ResolveFrameRate(int commandLine, int requested);

  protected:
    bool Open() override;
    SubsystemOptions MakeSubsystemOptions() const override;
    void Attach() override;

  private:
    void HandleEvent(const SDL_Event& event);
    void SetPaused(bool minimised, bool focused);
    void UpdatePointer(float windowX, float windowY, bool down);
    void UpdateSteer();
    void Pace(std::uint64_t frameStart);
    void ChooseSwap(int fps);
    float NextDelta();

    SDL_Window* window = nullptr;
    std::unique_ptr<GlRenderer> created;  // made by Open, handed to the runtime by Attach
    GlRenderer* renderer = nullptr;       // owned by the runtime
    bool sdlVideo = false;
    bool vsync = false;
    int pacedRate = -2;  // the rate vsync was last chosen for
    bool fixedFrames = false;
    bool minimised = false;
    bool focused = true;
    bool mouseDown = false;
    long long touchFinger = -1;
    std::uint64_t lastCounter = 0;
};
}  // namespace Engine
