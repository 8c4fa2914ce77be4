// The synthesised sounds: short effects for the ball and the UI, and the two music loops
// (a calm one for the menu, an upbeat one for the run). Rendered once per resource registry.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Art.h"
#include "content/ArtCache.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/resources/Resources.h"

namespace Content::Art {
namespace {
using namespace Engine::Synth;

// Every clip here is rendered at this rate, so no pitch above half of it, 11025 Hz, can be held.
// The highest pitches asked for below, the gem's 2640 Hz and the streak's E7, stay well under
// that.
constexpr int Rate = 22050;  // plenty for chiptune effects, and half the start-up work

Note Tone(const std::string& name, float start, float duration, Wave wave, float volume, Envelope env = {}) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = NoteFrequency(name);
    n.volume = volume;
    n.wave = wave;
    n.env = env;
    return n;
}

void Add(std::vector<Note>& to, const std::vector<Note>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Picks the recipe by name, then renders it once at the end; only "streak.loop" returns early. The
// name is handed on to the renderer because Put files a clip under its own name. A name with no
// branch gets there with no notes and the default 0.3 s.
Engine::AudioClip Effect(const std::string& name) {
    std::vector<Note> n;
    float length = 0.3f;
    if (name == "gem") {
        n.push_back(Chirp(1320, 1980, 0.06f, Wave::Square, 0.22f));
        // Starts at 0.05 s, just before the first chirp's 0.06 s are over, so the two run together
        // as one rise from 1320 to 2640 Hz.
        n.push_back(Chirp(1980, 2640, 0.09f, Wave::Sine, 0.4f, 0.05f));
        length = 0.2f;
    } else if (name == "plate") {
        n.push_back(Thump(120, 0.12f, 0.9f));
        n.push_back(NoiseBurst(0.05f, 0.25f, 1800));
        length = 0.22f;
    } else if (name == "boost") {
        n.push_back(NoiseBurst(0.45f, 0.35f, 4000));
        Note up = Chirp(180, 880, 0.45f, Wave::Saw, 0.25f);
        up.env = {0.05f, 0.1f, 0.8f, 0.15f};
        n.push_back(up);
        // Leaves 0.2 s after the 0.45 s sweep for the sound to die away.
        length = 0.65f;
    } else if (name == "springboard") {
        Note boing = Chirp(140, 620, 0.28f, Wave::Square, 0.3f);
        boing.env = {0.005f, 0.05f, 0.7f, 0.12f};
        n.push_back(boing);
        n.push_back(Chirp(280, 1240, 0.28f, Wave::Sine, 0.3f));
        length = 0.45f;
    } else if (name == "trampoline") {
        // Three rising hops, each higher and quieter: 300 to 900 Hz at 0 s, 420 to 1100 Hz at 0.08
        // s, 540 to 1300 Hz at 0.16 s, with volumes 0.45, 0.35 and 0.25.
        for (int i = 0; i < 3; ++i) {
            Note s = Chirp(300.0f + 120.0f * i, 900.0f + 200.0f * i, 0.09f, Wave::Triangle, 0.45f - 0.1f * i,
                           0.08f * i);
            n.push_back(s);
        }
        length = 0.45f;
    } else if (name == "streak") {
        n.push_back(Tone("E6", 0, 0.08f, Wave::Sine, 0.5f, {0.003f, 0.05f, 0.6f, 0.3f}));
        n.push_back(Tone("B6", 0.07f, 0.1f, Wave::Sine, 0.45f, {0.003f, 0.05f, 0.6f, 0.35f}));
        n.push_back(Tone("E7", 0.07f, 0.08f, Wave::Triangle, 0.15f, {0.003f, 0.05f, 0.5f, 0.3f}));
        length = 0.6f;
    } else if (name == "streak.start") {
        Add(n, Melody({"C5", "E5", "G5", "C6", "E6"}, 0.06f, 0, Wave::Square, 0.22f,
                      {0.003f, 0.04f, 0.6f, 0.12f}));
        length = 0.6f;
    } else if (name == "streak.loop") {
        // A shimmer that loops: two soft sines a fifth apart, swapping every quarter second.
        Add(n,
            Melody({"G5", "D6", "G5", "D6"}, 0.25f, 0, Wave::Sine, 0.18f, {0.05f, 0.1f, 0.7f, 0.1f}, 0.9f));
        // The loop length is the melody's own, four steps of 0.25 s; change one and the other must
        // follow, or the repeat falls off the beat.
        return RenderLoop(n, 1.0f, Rate, name);
    } else if (name == "click") {
        n.push_back(Tone("A5", 0, 0.02f, Wave::Square, 0.25f, {0.001f, 0.01f, 0.5f, 0.03f}));
        length = 0.08f;
    }
    return Render(n, length, Rate, name);
}

// Eight bars of a slow progression: soft triangle chords, a sine melody, no drums.
Engine::AudioClip MenuMusic() {
    std::vector<Note> n;
    const float beat = 60.0f / 84.0f;
    // One chord a bar, taken by bar % 4, so the eight bars go through the progression twice.
    const char* chords[4][3] = {
        {"C4", "E4", "G4"}, {"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"G3", "B3", "D4"}};
    const Envelope pad{0.25f, 0.4f, 0.7f, 0.6f};
    for (int bar = 0; bar < 8; ++bar)
        for (const char* note : chords[bar % 4])
            n.push_back(Tone(note, bar * 4 * beat, 4 * beat - 0.3f, Wave::Triangle, 0.09f, pad));
    // 32 entries of one beat each, dashes included, which fills the eight bars exactly.
    const std::vector<std::string> tune = {"E5", "-",  "G5", "E5", "D5", "-",  "C5", "-",  "C5", "-",  "E5",
                                           "C5", "A4", "-",  "-",  "-",  "F5", "-",  "E5", "C5", "A4", "-",
                                           "C5", "-",  "D5", "-",  "B4", "G4", "D5", "-",  "-",  "-"};
    Add(n, Melody(tune, beat, 0, Wave::Sine, 0.16f, {0.02f, 0.2f, 0.5f, 0.4f}, 0.9f));
    // The same tune again, quieter and 16 beats later, like a round. It meets the same chords
    // because they repeat every 16 beats. Its second half lies at beats 32 to 48, past the loop
    // length given below.
    Add(n, Melody(tune, beat, 16 * beat, Wave::Sine, 0.12f, {0.02f, 0.2f, 0.5f, 0.4f}, 0.9f));
    for (int bar = 0; bar < 8; ++bar)
        n.push_back(Tone(chords[bar % 4][0], bar * 4 * beat, beat * 3.5f, Wave::Sine, 0.12f, pad));
    return RenderLoop(n, 32 * beat, Rate, "music.menu");
}

// Four bars at 128 bpm: kick and hats, a square bass on eighths, a bright arpeggio.
Engine::AudioClip GameMusic() {
    std::vector<Note> n;
    const float beat = 60.0f / 128.0f;
    // Both tables are indexed by bar with no wrap, so more than four bars would need more rows.
    const char* roots[4] = {"A2", "F2", "C3", "G2"};
    const char* arps[4][4] = {{"A4", "C5", "E5", "C5"},
                              {"F4", "A4", "C5", "A4"},
                              {"C5", "E5", "G5", "E5"},
                              {"G4", "B4", "D5", "B4"}};
    for (int bar = 0; bar < 4; ++bar) {
        const float t0 = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) n.push_back(Thump(75, 0.16f, 0.55f, t0 + b * beat));
        for (int e = 0; e < 8; ++e) {
            // The hats sit a quarter beat after each bass note, in the gaps between eighths, and
            // every second one is louder.
            n.push_back(NoiseBurst(0.03f, e % 2 ? 0.12f : 0.07f, 9000, t0 + e * beat * 0.5f + beat * 0.25f));
            n.push_back(Tone(roots[bar], t0 + e * beat * 0.5f, beat * 0.4f, Wave::Square, 0.1f,
                             {0.005f, 0.05f, 0.6f, 0.05f}));
        }
        // Sixteen steps of a quarter beat fill the bar, so the four-note figure plays four times.
        for (int s = 0; s < 16; ++s)
            n.push_back(Tone(arps[bar][s % 4], t0 + s * beat * 0.25f, beat * 0.18f, Wave::Square, 0.055f,
                             {0.002f, 0.04f, 0.4f, 0.06f}));
        n.push_back(NoiseBurst(0.12f, 0.12f, 3000, t0 + 2 * beat));
    }
    // Four bars of four beats, 7.5 s at this tempo.
    return RenderLoop(n, 16 * beat, Rate, "music.game");
}

// A sound kept between launches under its maker's name and rate.
Engine::AudioClip Kept(const std::string& key, const std::function<Engine::AudioClip()>& render) {
    // Gives keys such as "Effect/gem@22050". A new rate makes new keys by itself, but edited notes
    // keep the old key, so they are heard only once ContentVersion is raised.
    return ArtCache::Sound(key + "@" + std::to_string(Rate), render);
}

void Put(Engine::Resources& res, Engine::AudioClip clip) {
    // The path is built before the clip is moved from, since the move may take the name with it.
    const std::string path = "Sounds/" + clip.name;
    res.Add<Engine::AudioClip>(path, std::make_shared<Engine::AudioClip>(std::move(clip)));
}
}  // namespace

void RegisterEffects(Engine::Resources& res) {
    // "click" is the last effect put in, so finding it means the whole list is there; keep it last
    // when adding names.
    if (res.Has<Engine::AudioClip>("Sounds/click")) return;
    for (const char* name : {"gem", "plate", "boost", "springboard", "trampoline", "streak", "streak.start",
                             "streak.loop", "click"})
        Put(res, Kept(std::string("Effect/") + name, [name] { return Effect(name); }));
}

void RegisterMusic(Engine::Resources& res) {
    if (res.Has<Engine::AudioClip>("Sounds/music.menu")) return;
    Put(res, Kept("MenuMusic", [] { return MenuMusic(); }));
    Put(res, Kept("GameMusic", [] { return GameMusic(); }));
}

void RegisterSounds(Engine::Resources& res) {
    RegisterEffects(res);
    RegisterMusic(res);
}

// Registers on demand, and only the family asked for: a name starting with "music." brings in both
// loops, any other the effects, so a click never waits for the music to be rendered.
Engine::AudioClip* Clip(Engine::Resources& res, const std::string& name) {
    if (name.rfind("music.", 0) == 0)
        RegisterMusic(res);
    else
        RegisterEffects(res);
    return res.Get<Engine::AudioClip>("Sounds/" + name);
}
}  // namespace Content::Art
