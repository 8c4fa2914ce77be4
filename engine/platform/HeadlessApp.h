// The headless backend: no window, no GL, no sound card. NullRenderer, the null audio
// device, input from the script driver and a fixed frame time of 1/60 s.
#pragma once
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace Engine {
class Renderer;

class HeadlessApp : public Platform {
  public:
    HeadlessApp();
    ~HeadlessApp() override;

    bool RunFrame() override;
    // Draws the scene with an offscreen GL renderer made on first use (Mesa works without a
    // display); false with a message when no GL context can be had.
    bool Screenshot(const std::string& path) override;
    bool IsHeadless() const override { return true; }

  protected:
    bool Open() override { return true; }
    SubsystemOptions MakeSubsystemOptions() const override;

  private:
    std::unique_ptr<Renderer> offscreen;
    bool offscreenFailed = false;
};
}  // namespace Engine
