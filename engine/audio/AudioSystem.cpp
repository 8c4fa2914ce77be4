// The voice mixer (linear-interpolation resampling per voice) and the SDL device behind it.
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
constexpr int kDefaultRate = 44100;
// About 23 ms at 44.1 kHz: short enough that a landing thump lines up with the landing.
constexpr int kDeviceFrames = 1024;
// Most scenes hold a few dozen sources; growing past this happens once, not per frame.
constexpr std::size_t kInitialVoices = 64;

double Wrap(double position, double frames) {
    position = std::fmod(position, frames);
    return position < 0 ? position + frames : position;
}
}  // namespace

AudioSystem::AudioSystem(Device requested) : device(requested), outputRate(kDefaultRate) {
    voices.reserve(kInitialVoices);
    if (device == Device::Sdl) OpenSdl();
}

AudioSystem::~AudioSystem() {
    // Closing the device joins SDL's audio thread, so nothing mixes past this line.
    if (deviceId) SDL_CloseAudioDevice(deviceId);
    if (ownsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    for (AudioSource* s : AudioSource::All())
        if (s->system == this) {
            s->system = nullptr;
            s->voice = -1;
            s->playing = false;
        }
}

AudioSystem* AudioSystem::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Find<AudioSystem>() : nullptr;
}

bool AudioSystem::OpenSdl() {
    auto open = [this]() -> bool {
        SDL_AudioSpec want{};
        want.freq = kDefaultRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = kDeviceFrames;
        want.callback = &AudioSystem::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Only the rate may differ: SDL converts format and channels for us, so the mixer
        // always writes stereo floats.
        deviceId = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!deviceId) return false;
        outputRate = have.freq > 0 ? have.freq : kDefaultRate;
        SDL_PauseAudioDevice(deviceId, 0);
        return true;
    };

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        ownsSdlAudio = true;
        if (open()) return true;
    }
    const std::string reason = SDL_GetError();

    // No sound card (a server, a container): SDL's dummy driver still runs the callback in
    // real time, so the game behaves exactly as with sound. An override hint, because the
    // SDL_AUDIODRIVER environment variable would otherwise win over a plain hint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (ownsSdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSdlAudio = false;
    }
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        // Someone else holds the subsystem open with the driver that failed: swap the driver
        // under their reference rather than leave audio broken for both of us.
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") == 0 && open()) {
            Log("audio: no sound device (" + reason + "); using SDL's dummy driver, nothing will be heard");
            return true;
        }
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        ownsSdlAudio = true;
        if (open()) {
            Log("audio: no sound device (" + reason + "); using SDL's dummy driver, nothing will be heard");
            return true;
        }
    }
    Log("audio: no sound device (" + reason + ") and SDL's dummy driver failed too (" + SDL_GetError() +
        "); sound plays silently");
    if (ownsSdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSdlAudio = false;
    }
    return false;
}

void AudioSystem::Callback(void* user, std::uint8_t* stream, int length) {
    auto* self = static_cast<AudioSystem*>(user);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    std::lock_guard<std::mutex> guard(self->lock);
    self->MixLocked(reinterpret_cast<float*>(stream), frames);
}

void AudioSystem::Update(float unscaledDelta) {
    std::lock_guard<std::mutex> guard(lock);
    SyncLocked();
    // With a device open the callback moves playback on; without one, time does.
    if (!deviceId && std::isfinite(unscaledDelta) && unscaledDelta > 0) AdvanceLocked(unscaledDelta);
}

void AudioSystem::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::lock_guard<std::mutex> guard(lock);
    SyncLocked();
    MixLocked(out, frames);
}

std::size_t AudioSystem::PlayingCount() const {
    std::lock_guard<std::mutex> guard(lock);
    return static_cast<std::size_t>(
        std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.active && !v.paused; }));
}

// Main thread only: reads the sources' public fields, which the game writes freely.
void AudioSystem::ApplyLocked(Voice& v) const {
    const AudioSource& s = *v.owner;
    const float pitch = std::isfinite(s.pitch) ? std::max(0.0f, s.pitch) : 0.0f;
    v.step = static_cast<double>(pitch) * v.clip->sampleRate / outputRate;
    const float volume = std::isfinite(s.volume) ? std::clamp(s.volume, 0.0f, 1.0f) : 0.0f;
    v.gain = s.mute ? 0.0f : volume * v.scale;
    v.loop = !v.oneShot && s.loop;
}

void AudioSystem::SyncLocked() {
    mixMaster = std::isfinite(masterVolume) ? std::max(0.0f, masterVolume) : 0.0f;
    for (Voice& v : voices)
        if (v.active && v.owner) ApplyLocked(v);
}

void AudioSystem::MixLocked(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    for (Voice& v : voices) {
        if (!v.active || v.paused) continue;
        const AudioClip& clip = *v.clip;
        const std::size_t count = clip.Frames();
        if (count == 0) {
            v.active = false;
            continue;
        }
        const double end = static_cast<double>(count);
        const std::size_t channels = static_cast<std::size_t>(clip.channels);
        const std::size_t right = channels > 1 ? 1 : 0;
        const float* s = clip.samples.data();
        double pos = v.position;
        for (int i = 0; i < frames; ++i) {
            if (pos >= end) {
                if (!v.loop) {
                    v.active = false;
                    break;
                }
                pos = Wrap(pos, end);
            }
            const std::size_t i0 = static_cast<std::size_t>(pos);
            const float frac = static_cast<float>(pos - static_cast<double>(i0));
            const std::size_t i1 = i0 + 1 < count ? i0 + 1 : (v.loop ? 0 : count);
            // Past the last frame of a clip that ends, the next sample is silence.
            const float l0 = s[i0 * channels], r0 = s[i0 * channels + right];
            const float l1 = i1 < count ? s[i1 * channels] : 0.0f;
            const float r1 = i1 < count ? s[i1 * channels + right] : 0.0f;
            out[2 * i] += (l0 + (l1 - l0) * frac) * v.gain;
            out[2 * i + 1] += (r0 + (r1 - r0) * frac) * v.gain;
            pos += v.step;
        }
        v.position = pos;
        // A clip that ended exactly on the buffer's last frame stops now, not one buffer late.
        if (v.active && !v.loop && pos >= end) v.active = false;
    }
    for (int k = 0; k < 2 * frames; ++k) out[k] = std::clamp(out[k] * mixMaster, -1.0f, 1.0f);
}

void AudioSystem::AdvanceLocked(double seconds) {
    for (Voice& v : voices) {
        if (!v.active || v.paused) continue;
        const double end = static_cast<double>(v.clip->Frames());
        v.position += v.step * outputRate * seconds;
        if (v.position < end) continue;
        if (v.loop && end > 0)
            v.position = Wrap(v.position, end);
        else
            v.active = false;
    }
}

int AudioSystem::StartVoice(const AudioSource& owner, const AudioClip& clip, double startFrame, bool oneShot,
                            float scale, bool paused) {
    const std::size_t count = clip.Frames();
    if (count == 0 || clip.sampleRate <= 0) return -1;
    std::lock_guard<std::mutex> guard(lock);
    auto slot = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.active; });
    if (slot == voices.end()) slot = voices.insert(voices.end(), Voice{});
    Voice& v = *slot;
    v = Voice{};
    v.clip = &clip;
    v.owner = &owner;
    v.oneShot = oneShot;
    v.scale = scale;
    v.paused = paused;
    v.active = true;
    ApplyLocked(v);
    const double end = static_cast<double>(count);
    startFrame = std::isfinite(startFrame) ? std::max(0.0, startFrame) : 0.0;
    v.position = startFrame >= end && v.loop ? Wrap(startFrame, end) : std::min(startFrame, end);
    return static_cast<int>(slot - voices.begin());
}

bool AudioSystem::OwnsVoice(const AudioSource& owner, int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < voices.size() && voices[index].owner == &owner &&
           !voices[index].oneShot;
}

void AudioSystem::StopVoices(const AudioSource& owner) {
    std::lock_guard<std::mutex> guard(lock);
    for (Voice& v : voices)
        if (v.owner == &owner) {
            v.active = false;
            v.owner = nullptr;
        }
}

void AudioSystem::StopVoice(const AudioSource& owner, int index) {
    std::lock_guard<std::mutex> guard(lock);
    if (!OwnsVoice(owner, index)) return;
    voices[index].active = false;
    voices[index].owner = nullptr;
}

void AudioSystem::PauseVoices(const AudioSource& owner, bool pause) {
    std::lock_guard<std::mutex> guard(lock);
    for (Voice& v : voices)
        if (v.active && v.owner == &owner) v.paused = pause;
}

bool AudioSystem::VoiceAlive(const AudioSource& owner, int index) const {
    std::lock_guard<std::mutex> guard(lock);
    return OwnsVoice(owner, index) && voices[index].active;
}

double AudioSystem::VoicePosition(const AudioSource& owner, int index) const {
    std::lock_guard<std::mutex> guard(lock);
    if (!OwnsVoice(owner, index) || !voices[index].active) return 0;
    const Voice& v = voices[index];
    return v.position / v.clip->sampleRate;
}

void AudioSystem::SetVoicePosition(const AudioSource& owner, int index, double seconds) {
    std::lock_guard<std::mutex> guard(lock);
    if (!OwnsVoice(owner, index) || !voices[index].active) return;
    Voice& v = voices[index];
    const double end = static_cast<double>(v.clip->Frames());
    const double frame = std::max(0.0, seconds * v.clip->sampleRate);
    v.position = frame >= end && v.loop ? Wrap(frame, end) : std::min(frame, end);
}
}  // namespace Engine
