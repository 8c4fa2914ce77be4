// The wheel of fortune's disc: eight slices on a turning background, a pointer that ticks as
// they pass, sparkles over it, and the spin that stops on a slice drawn before it starts.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/world/Entity.h"

namespace Engine {
class AudioSource;
}
namespace Files::App::Entries {
class DisplayWheelElement;
}

namespace Files::App::Misc {
class DisplayWheel : public Files::App::Entries::Entity {
  public:
    enum class Type : std::int32_t { NONE = 0, CURRENCY = 1, BALL = 2, PLATE = 3 };
    using Action = std::function<void(Type, std::int32_t)>;

    struct AudioSources {
        Engine::AudioSource* action = nullptr;    // the start of a spin
        Engine::AudioSource* complete = nullptr;  // the disc has stopped
        Engine::AudioSource* tick = nullptr;      // each slice passing the pointer
    };

    AudioSources audioSources;
    Files::CompnentNode* background = nullptr;   // the disc that turns; it carries the slices
    Files::CompnentNode* decoration1 = nullptr;  // the pointer
    Files::CompnentNode* decoration2 = nullptr;  // the hub, not animated
    // Slice i lies 45 x i degrees counter-clockwise from the pointer at rotation 0.
    std::vector<Files::App::Entries::DisplayWheelElement*> elements;
    std::int32_t slice = -1;  // the slice drawn by the last spin; -1 before any

    static constexpr int Slices = 8;

    // Spins the disc onto a slice drawn with equal chance and calls `action` with its prize
    // once the disc has stopped and the slice has flashed.
    virtual void OnAction(Action action);

    void OnCreate() override;
    void OnDestroy() override;

  private:
    float tickSpeed = 1;  // the time scale of the pointer's ticking

    void SpawnParticle();
};
}  // namespace Files::App::Misc
