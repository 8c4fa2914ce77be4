// The mixer and the sound device, one per Runtime. Sources own no sound themselves: each
// playing clip is a voice here. With the SDL device the voices are mixed on SDL's audio
// thread, so every touch of voice state takes the lock; the null device (headless) advances
// voices by the frame time instead, so clips still end on time without a sound card.
#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Engine {
struct AudioClip;
class AudioSource;

class AudioSystem {
  public:
    enum class Device { Null, Sdl };

    // Sdl opens SDL's default audio device; when that fails it re-initialises SDL audio with
    // the "dummy" driver and says so once in the log. Null touches no SDL at all.
    explicit AudioSystem(Device device);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system of the current Runtime, or nullptr when none was provided.
    static AudioSystem* Current();

    // Once a frame with the real frame time: copies the sources' volume, pitch, loop and
    // mute to their voices and, when no device mixes, advances playback by the time.
    void Update(float unscaledDelta);
    // Fills `frames` stereo frames (interleaved) at OutputRate() and advances playback.
    // Called from the main thread (tests, capture); the device's callback has its own path.
    void Mix(float* out, int frames);

    int OutputRate() const { return outputRate; }
    float masterVolume = 1;
    bool IsDeviceOpen() const { return deviceId != 0; }
    Device GetDevice() const { return device; }
    // Voices sounding now (main clips and one-shots, paused ones excluded).
    std::size_t PlayingCount() const;

  private:
    friend class AudioSource;
    struct Voice {
        const AudioClip* clip = nullptr;
        const AudioSource* owner = nullptr;
        double position = 0;  // in clip frames
        double step = 1;      // clip frames per output frame
        float gain = 1;
        float scale = 1;  // one-shot volume scale
        bool loop = false;
        bool paused = false;
        bool active = false;
        bool oneShot = false;
    };

    // Used by AudioSource on the main thread; each takes the lock.
    int StartVoice(const AudioSource& owner, const AudioClip& clip, double startFrame, bool oneShot,
                   float scale, bool paused);
    void StopVoices(const AudioSource& owner);
    void StopVoice(const AudioSource& owner, int index);
    void PauseVoices(const AudioSource& owner, bool pause);
    bool VoiceAlive(const AudioSource& owner, int index) const;
    double VoicePosition(const AudioSource& owner, int index) const;  // seconds
    void SetVoicePosition(const AudioSource& owner, int index, double seconds);

    bool OwnsVoice(const AudioSource& owner, int index) const;
    void SyncLocked();
    void ApplyLocked(Voice& v) const;
    void MixLocked(float* out, int frames);
    void AdvanceLocked(double seconds);
    bool OpenSdl();
    static void Callback(void* user, std::uint8_t* stream, int length);

    Device device;
    int outputRate = 44100;
    std::uint32_t deviceId = 0;
    bool ownsSdlAudio = false;  // we initialised SDL's audio subsystem and must quit it
    float mixMaster = 1;        // masterVolume as the audio thread sees it
    mutable std::mutex lock;
    std::vector<Voice> voices;
};
}  // namespace Engine
