// The sound-effect switch, persisted under "states.sound", and the static play, stop and fade
// operations that respect it.
#pragma once
#include <cstdint>
#include <functional>

namespace Engine {
class AudioSource;
}

namespace Files::Audio {
class Node;

class Sound {
  public:
    enum class State : std::int32_t { ENABLE = 0, DISABLE = 1 };
    using Action = std::function<void(Engine::AudioSource*)>;

    Sound() = delete;

    // The switch, read from the store at first use.
    static State GetState();
    // Nothing when `source` is empty or sound is off. A volume or pitch of -1 keeps the
    // source's own; the source plays from the start.
    static void Play(Engine::AudioSource* source, double volume = -1, double pitch = -1);
    // Plays at the world position of `parent`.
    static void Play(Node* parent, Engine::AudioSource* source);
    static void Stop(Engine::AudioSource* source);
    // Starts the source when it is silent, then tweens its volume from `start` to `finish`
    // over `time` seconds (sine in-out) and calls `action` with it.
    static void Fade(Engine::AudioSource* source, double time, double start, double finish, Action action);
    // Sounds already playing are left alone.
    static void Enable();
    static void Disable();
    // Flips the switch, stores and saves it, returns the new state.
    static State ChangeState();

    // Forgets the cached switch so the next use reads the store again (a fresh start).
    static void ResetState();
};
}  // namespace Files::Audio
