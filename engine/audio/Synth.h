// A small synthesiser for the game's content: sound effects and music loops rendered from
// notes with simple waves and envelopes, so no audio files ship with the game.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine::Synth {
enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Seconds for attack and decay and release; sustain is a level 0..1.
struct Envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.1f;
};

struct Note {
    float start = 0;      // seconds into the clip
    float duration = 0;   // seconds held before the release
    float frequency = 0;  // Hz; for Noise the rate at which the noise changes (0: every sample)
    float volume = 1;
    Wave wave = Wave::Sine;
    Envelope env{};
    float slide = 0;  // frequency change per second
};

// Mono clip `length` seconds long; notes that ring past the end are cut, and the mix is
// clamped to -1..1.
AudioClip Render(const std::vector<Note>& notes, float length, int sampleRate = 44100, std::string name = "");
// As Render, but tails that ring past the end wrap to the start, so the clip loops seamlessly.
AudioClip RenderLoop(const std::vector<Note>& notes, float length, int sampleRate = 44100,
                     std::string name = "");

// Equal temperament from "A4" = 440: a letter A-G, an optional '#' or 'b', an octave
// ("C#5", "Eb3", "C-1"). A name that is not a note gives 0, a silent rest.
float NoteFrequency(const std::string& name);

// Effect building blocks.
// A pitch sweep from f0 to f1 over `duration` (a gem's chirp, a whoosh upward or down).
Note Chirp(float f0, float f1, float duration, Wave wave = Wave::Sine, float volume = 1, float start = 0);
// A low sine that drops in pitch and dies fast: a landing.
Note Thump(float frequency = 110, float duration = 0.12f, float volume = 1, float start = 0);
// A burst of noise with a quick decay; `frequency` colours it (lower is darker).
Note NoiseBurst(float duration = 0.2f, float volume = 1, float frequency = 0, float start = 0);
// One note per name, `step` seconds apart from `start`, each held for `hold` of its step;
// "-" or "" is a rest.
std::vector<Note> Melody(const std::vector<std::string>& names, float step, float start = 0,
                         Wave wave = Wave::Square, float volume = 1, Envelope env = {}, float hold = 0.8f);
}  // namespace Engine::Synth
