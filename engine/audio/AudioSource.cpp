// The source keeps what the game asked for (playing, paused, where to start); the voices
// that actually sound live in the AudioSystem, which is the truth about where they are.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {
// Every source of the application, whichever scene or runtime it lives in: pausing "all
// the sound" must not depend on finding the right scene.
std::vector<AudioSource*>& Registry() {
    static std::vector<AudioSource*> all;
    return all;
}
}  // namespace

AudioSource::AudioSource() {
    Registry().push_back(this);
}

AudioSource::~AudioSource() {
    // Fades name the source as their target: one still running when its scene goes would
    // write into a freed source.
    if (TweenManager* tweens = TweenManager::Current()) tweens->KillByTarget(this);
    if (system) system->StopVoices(*this);
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<AudioSource*>& AudioSource::All() {
    return Registry();
}

AudioSystem* AudioSource::Attach() {
    AudioSystem* current = AudioSystem::Current();
    if (system && system != current) {
        system->StopVoices(*this);
        voice = -1;
    }
    system = current;
    return system;
}

bool AudioSource::MayPlay() const {
    return !gameObject || IsActiveAndEnabled();
}

void AudioSource::Play() {
    if (!MayPlay()) return;
    AudioSystem* sys = Attach();
    const float from = startAt;
    startAt = 0;
    if (sys) {
        if (voice >= 0) sys->StopVoice(*this, voice);
        if (paused) sys->PauseVoices(*this, false);
        voice = clip ? sys->StartVoice(*this, *clip, static_cast<double>(from) * clip->sampleRate, false, 1,
                                       false)
                     : -1;
    }
    paused = false;
    playing = clip != nullptr && (!sys || voice >= 0);
}

void AudioSource::Stop() {
    if (system) system->StopVoices(*this);
    voice = -1;
    playing = false;
    paused = false;
    startAt = 0;
}

void AudioSource::Pause() {
    paused = true;
    if (system) system->PauseVoices(*this, true);
}

void AudioSource::UnPause() {
    paused = false;
    if (system) system->PauseVoices(*this, false);
}

bool AudioSource::IsPlaying() const {
    if (!playing || paused) return false;
    return !system || system->VoiceAlive(*this, voice);
}

void AudioSource::PlayOneShot(AudioClip* other, float volumeScale) {
    if (!other || !MayPlay()) return;
    if (AudioSystem* sys = Attach())
        sys->StartVoice(*this, *other, 0, true, std::max(0.0f, volumeScale), false);
}

float AudioSource::GetTime() const {
    if (playing && system && system->VoiceAlive(*this, voice))
        return static_cast<float>(system->VoicePosition(*this, voice));
    return startAt;
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    seconds = std::max(0.0f, seconds);
    if (playing && system && system->VoiceAlive(*this, voice)) {
        system->SetVoicePosition(*this, voice, seconds);
        return;
    }
    startAt = seconds;
}

void AudioSource::PauseAll() {
    for (AudioSource* s : Registry()) s->Pause();
}

void AudioSource::ResumeAll() {
    for (AudioSource* s : Registry()) s->UnPause();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// A deactivated source falls silent and forgets its place, as the game expects of a
// sound on an object that was switched off.
void AudioSource::OnDisable() {
    Stop();
}
}  // namespace Engine
