// A sound emitter on an object: one main clip with Unity-like controls, plus one-shots
// mixed over it. Every source is listed so the game can pause and resume all of them.
// Playback runs on real time, so slow motion never slows the sound.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
struct AudioClip;
class AudioSystem;

class AudioSource : public Behaviour {
  public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip = nullptr;  // must outlive its playback; content keeps clips for good
    float volume = 1;
    float pitch = 1;  // playback speed; 2 plays a clip in half the time; < 0 acts as 0
    bool loop = false;
    bool playOnAwake = false;  // plays each time the source becomes enabled
    bool mute = false;

    // Restarts the main clip from the beginning (or from a position set while stopped).
    // A deactivated or disabled source does not play.
    void Play();
    // Stops the main clip and every one-shot; the position returns to 0.
    void Stop();
    // Pause holds the main clip and one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    bool IsPaused() const { return paused; }
    // The main clip is sounding: played, not paused, not yet at its end (loops never end).
    bool IsPlaying() const;
    // Plays `other` once over the main clip, at volume * volumeScale; IsPlaying ignores it.
    void PlayOneShot(AudioClip* other, float volumeScale = 1);

    // Playback position of the main clip in seconds. Setting it while stopped picks where
    // the next Play starts.
    float GetTime() const;
    void SetTime(float seconds);

    // Every source that exists, playing or not, in creation order.
    static const std::vector<AudioSource*>& All();
    static void PauseAll();
    static void ResumeAll();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    AudioSystem* Attach();
    bool MayPlay() const;

    AudioSystem* system = nullptr;  // the system holding this source's voices, if any
    int voice = -1;                 // index of the main voice in that system
    bool playing = false;           // Play was called and neither Stop nor the clip's end came
    bool paused = false;
    float startAt = 0;  // seconds into the clip where the next Play starts
};
}  // namespace Engine
