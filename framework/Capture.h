// A recorder that keeps the last frames its object's camera saw in a ring of render textures,
// for the score replay.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
class RenderTexture;
}

namespace Files {
class Capture : public Engine::Behaviour {
  public:
    static constexpr float kCaptureFieldOfView = 45;
    static constexpr float kViewFieldOfView = 68;

    bool state = false;       // recording
    std::int32_t frames = 0;  // frames per second kept
    std::int32_t time = 0;    // seconds kept
    std::int32_t size = 0;    // frames * time, computed before the first frame
    std::int32_t width = 0;   // texture size in pixels
    std::int32_t height = 0;
    // Position 0 is the next to be overwritten, position 1 the newest frame, older ones behind.
    std::vector<std::unique_ptr<Engine::RenderTexture>> textures;
    std::int32_t count = 0;  // frames recorded since the last reset, at most size
    bool preview = false;    // stored only
    // One rendered frame in `step` is recorded (1: every frame), so a ring of `frames` x `time`
    // textures spans `time` seconds of a game drawn `frames` x `step` times a second.
    std::int32_t step = 1;

    Capture();
    ~Capture() override;

    // Sizes the ring and makes its textures.
    void Start() override;
    // Records one frame while `state` is set.
    void LateUpdate() override;

    void SetState(bool value);
    virtual void OnStart();
    virtual void OnFinish();
    virtual void Reset();
    // The last texture moves to the front and the count grows, up to size.
    virtual void Swap();

    // Frames that can be played back: count - 1.
    std::int32_t GetCount() const;
    std::int32_t GetFrames() const;
    Engine::RenderTexture* GetTexture(std::int32_t index) const;

  private:
    std::int32_t skipped = 0;  // frames since the last recorded one
};
}  // namespace Files
