// The music switch, persisted under "states.music". Turning it off pauses every audio source
// of the application, effects included; turning it on resumes them all.
#pragma once
#include <cstdint>
#include <functional>

namespace Engine {
class AudioSource;
}

namespace Files::Audio {
class Node;

class Music {
  public:
    enum class State : std::int32_t { ENABLE = 0, DISABLE = 1 };
    using Action = std::function<void(Engine::AudioSource*)>;

    Music() = delete;

    // The switch, read from the store at first use.
    static State GetState();
    // Nothing when music is off; otherwise sets volume and pitch as given and plays.
    static void Play(Engine::AudioSource* source, double volume, double pitch);
    // Plays at the world position of `parent`.
    static void Play(Node* parent, Engine::AudioSource* source);
    static void Stop(Engine::AudioSource* source);
    // Starts a silent source at volume 1 and pitch 1, then tweens its volume from `start` to
    // `finish` over `time` seconds (sine in-out) and calls `action` at the end.
    static void Fade(Engine::AudioSource* source, double time, double start, double finish, Action action);
    static void Enable();
    static void Disable();
    // Flips the switch, stores and saves it, returns the new state.
    static State ChangeState();

    // Forgets the cached switch so the next use reads the store again (a fresh start).
    static void ResetState();
};
}  // namespace Files::Audio
