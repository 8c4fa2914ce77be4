// Additive rendering of notes: one oscillator and one envelope per note, summed and clamped.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Engine::Synth {
namespace {
constexpr double kTwoPi = 6.283185307179586;

// Gain of the envelope at `t` seconds into a note released at `held`. AddNote passes fields
// already clamped to 0 or more, with sustain in 0..1.
float Level(const Envelope& e, float t, float held) {
    // A zero attack or decay never divides: `at` is not below 0, so its test fails and the next
    // stage takes over.
    auto before = [&](float at) -> float {
        if (at < e.attack) return at / e.attack;
        const float d = at - std::max(0.0f, e.attack);
        if (d < e.decay) return 1.0f - (1.0f - e.sustain) * d / e.decay;
        return e.sustain;
    };
    if (t < held) return before(t);
    if (e.release <= 0) return 0;
    const float r = (t - held) / e.release;
    // Release fades from the level reached at `held`, not from sustain, so a note let go early
    // does not jump. With attack 0.1 and held 0.05 it fades from 0.5.
    return r >= 1 ? 0 : before(held) * (1 - r);
}

// A small generator per note so a noise burst sounds the same on every start-up.
struct Noise {
    std::uint32_t state;
    float Next() {
        // Unsigned overflow wraps modulo 2^32, which the generator relies on. The top 24 bits
        // divided by 2^23 give 0 to just under 2, shifted to -1 to just under 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// `phase` counts cycles, not radians; only its fraction matters. Noise gives 0 here because
// AddNote makes it itself.
float Oscillate(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * p));
        case Wave::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        // Triangle and saw start at zero like the sine, so a note's first sample does not click.
        case Wave::Triangle:
            return static_cast<float>(p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4);
        case Wave::Saw:
            return static_cast<float>(p < 0.5 ? 2 * p : 2 * p - 2);
        case Wave::Noise:
            break;
    }
    return 0;
}

void AddNote(const Note& n, std::size_t index, std::vector<float>& out, int rate, bool wrap) {
    // The negated test also rejects a NaN duration. An empty buffer must stop here, since wrapping
    // takes a remainder by its size.
    if (!(n.duration >= 0) || !std::isfinite(n.start) || !std::isfinite(n.frequency) || out.empty()) return;
    const Envelope env{std::max(0.0f, n.env.attack), std::max(0.0f, n.env.decay),
                       std::clamp(n.env.sustain, 0.0f, 1.0f), std::max(0.0f, n.env.release)};
    const double seconds = static_cast<double>(n.duration) + env.release;
    const auto length = static_cast<std::int64_t>(std::ceil(seconds * rate));
    const auto first = static_cast<std::int64_t>(std::llround(static_cast<double>(n.start) * rate));
    const auto total = static_cast<std::int64_t>(out.size());
    // The seed comes from the note's place in the list, so two bursts in one clip differ, and
    // reordering the notes changes their noise.
    Noise noise{static_cast<std::uint32_t>(index * 2654435761u + 12345u)};
    float held = noise.Next();
    double phase = 0;
    for (std::int64_t j = 0; j < length; ++j) {
        std::int64_t at = first + j;
        if (wrap) {
            // In a buffer of 100, position 102 lands on 2. The remainder of a negative position is
            // negative, so -3 needs the added total to become 97.
            at %= total;
            if (at < 0) at += total;
        } else if (at >= total) {
            break;
        } else if (at < 0) {
            continue;
        }
        const float t = static_cast<float>(static_cast<double>(j) / rate);
        // The slide goes on through the release. A falling pitch stops at 0 instead of turning
        // negative.
        const double f = std::max(0.0, static_cast<double>(n.frequency) + static_cast<double>(n.slide) * t);
        float value;
        if (n.wave == Wave::Noise) {
            // Sample and hold: the noise changes `frequency` times a second, or every sample.
            const double next = phase + f / rate;
            // A new value is drawn when the phase enters another whole cycle: 11025 Hz at a rate
            // of 44100 adds 0.25 per sample, so each value lasts four samples.
            if (f <= 0 || std::floor(next) != std::floor(phase)) held = noise.Next();
            value = held;
            phase = next;
        } else {
            value = Oscillate(n.wave, phase);
            // Summing the phase step by step keeps the wave continuous while the slide changes
            // `f`.
            phase += f / rate;
        }
        out[static_cast<std::size_t>(at)] += value * Level(env, t, n.duration) * n.volume;
    }
}

AudioClip RenderInto(const std::vector<Note>& notes, float length, int sampleRate, std::string name,
                     bool wrap) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.channels = 1;
    clip.sampleRate = sampleRate > 0 ? sampleRate : 44100;
    if (!std::isfinite(length) || length <= 0) return clip;
    clip.samples.assign(static_cast<std::size_t>(std::llround(static_cast<double>(length) * clip.sampleRate)),
                        0.0f);
    for (std::size_t i = 0; i < notes.size(); ++i) AddNote(notes[i], i, clip.samples, clip.sampleRate, wrap);
    // Clamping waits until all notes are summed: 0.8 + 0.7 - 0.6 stays 0.9, where clamping after
    // each note would leave 0.4.
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}
}  // namespace

AudioClip Render(const std::vector<Note>& notes, float length, int sampleRate, std::string name) {
    return RenderInto(notes, length, sampleRate, std::move(name), false);
}

AudioClip RenderLoop(const std::vector<Note>& notes, float length, int sampleRate, std::string name) {
    return RenderInto(notes, length, sampleRate, std::move(name), true);
}

float NoteFrequency(const std::string& name) {
    // Semitones above C, because octave numbers change at C.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        // This may leave the octave: "Cb4" gives -1 and ends up as 59, the same as "B3".
        --semitone;
        ++i;
    }
    int octave = 0;
    const char* begin = name.data() + i;
    const char* end = name.data() + name.size();
    const auto [rest, error] = std::from_chars(begin, end, octave);
    // The whole remainder must be a number, so "A#" and "A4x" both give 0.
    if (error != std::errc{} || rest != end || octave < -1 || octave > 10) return 0;
    // "A4" gives 5 * 12 + 9 = 69, the reference for 440 Hz; "C4" gives 60, about 261.6 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

Note Chirp(float f0, float f1, float duration, Wave wave, float volume, float start) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = f0;
    n.volume = volume;
    n.wave = wave;
    n.env = Envelope{0.005f, 0.0f, 1.0f, 0.03f};
    // From 400 to 800 Hz in 0.2 s is a slide of 2000 Hz per second.
    n.slide = duration > 0 ? (f1 - f0) / duration : 0;
    return n;
}

Note Thump(float frequency, float duration, float volume, float start) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = frequency;
    n.volume = volume;
    n.wave = Wave::Sine;
    // Falling to 40% of the pitch is what makes a sine read as a body hitting a plate.
    n.slide = duration > 0 ? -0.6f * frequency / duration : 0;
    // Decay spans the whole duration towards 0, so little is left for the release: about 0.017 at
    // 0.12 s.
    n.env = Envelope{0.002f, duration, 0.0f, 0.02f};
    return n;
}

Note NoiseBurst(float duration, float volume, float frequency, float start) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = frequency;
    n.volume = volume;
    n.wave = Wave::Noise;
    n.env = Envelope{0.002f, duration, 0.0f, 0.02f};
    return n;
}

std::vector<Note> Melody(const std::vector<std::string>& names, float step, float start, Wave wave,
                         float volume, Envelope env, float hold) {
    std::vector<Note> notes;
    notes.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float f = NoteFrequency(names[i]);
        // A rest adds no note but keeps its step, as starts are counted from `i`: "A4", "-", "C5"
        // at step 0.5 start at 0 and 1 s.
        if (f <= 0) continue;
        Note n;
        n.start = start + static_cast<float>(i) * step;
        n.duration = step * hold;
        n.frequency = f;
        n.volume = volume;
        n.wave = wave;
        n.env = env;
        notes.push_back(n);
    }
    return notes;
}
}  // namespace Engine::Synth
