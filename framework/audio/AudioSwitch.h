// What Sound and Music share: a persisted on/off switch read from the store at first use
// (0 is on, 1 is off, so an absent key means on), and the volume fade both run.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class AudioSource;
}

namespace Files::Audio {
class AudioSwitch {
  public:
    explicit AudioSwitch(std::string key) : key(std::move(key)) {}

    bool IsOff() { return Get() == kOff; }
    std::int32_t Get();
    void Set(std::int32_t value);
    // Writes the current value under the key and saves the store.
    void Store();
    // Forgets the cached value so the next use reads the store again (a fresh start).
    void Forget() { loaded = false; }

    static constexpr std::int32_t kOn = 0;
    static constexpr std::int32_t kOff = 1;

  private:
    std::string key;
    bool loaded = false;
    std::int32_t value = kOn;
};

// Tweens the source's volume from where it is to `finish` over `time` seconds (sine in-out) in a
// free-standing sequence, then calls `done`. With `atEndTime` the call is inserted at the
// sequence's end time instead of appended after the tween. Without a tween platform (a bare tool
// runtime) the volume lands on `finish` at once.
void FadeVolume(Engine::AudioSource* source, double time, double finish, std::function<void()> done,
                bool atEndTime);
// The same, with `action` called on the source at the end: the fades of Sound and Music hand
// theirs on this way, so that a fade costs no heap block for the call.
void FadeVolumeThen(Engine::AudioSource* source, double time, double finish,
                    std::function<void(Engine::AudioSource*)> action, bool atEndTime);
}  // namespace Files::Audio
