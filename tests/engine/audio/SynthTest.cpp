/*
 * Judges the synthesiser by its rendered samples: one helper counts the cycles in a range of
 * sample indices, another finds the range's peak, and the tests compare both with worked values.
 * Times turn into indices by multiplying by the sample rate. Held builds a note with a nearly flat
 * envelope, so pitch, mixing and wrapping can be measured without fades in the way. Envelope
 * shape, noise, melodies and unusable input have tests of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"

using namespace Engine;
using namespace Engine::Synth;

namespace {
// Upward zero crossings in [from, to): one per cycle of a periodic wave.
int Cycles(const AudioClip& c, std::size_t from, std::size_t to) {
    int n = 0;
    // Starts at 1 or later because the test looks at the sample before.
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i)
        if (c.samples[i - 1] < 0 && c.samples[i] >= 0) ++n;
    return n;
}

// Takes the largest absolute value in [from, to); an empty range gives 0.
float Peak(const AudioClip& c, std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::abs(c.samples[i]));
    return p;
}

Note Held(float frequency, Wave wave, float start = 0, float duration = 1) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = frequency;
    n.wave = wave;
    // A 1 ms attack, no decay, full sustain and no release.
    n.env = Envelope{0.001f, 0, 1, 0};
    return n;
}
}  // namespace

TEST(Synth, NoteNamesFollowEqualTemperamentFromA440) {
    struct Case {
        const char* name;
        float hz;
    };
    // A name is a capital letter, an optional # or b, and an octave number that may be negative.
    // The octave belongs to the letter, so Cb4 is the same pitch as B3. Malformed names, and ones
    // as far out of range as Ab99, give 0.
    for (Case c : {Case{"A4", 440}, Case{"A5", 880}, Case{"A0", 27.5f}, Case{"C4", 261.626f},
                   Case{"C#5", 554.365f}, Case{"Db5", 554.365f}, Case{"Eb3", 155.563f}, Case{"B3", 246.942f},
                   Case{"Cb4", 246.942f}, Case{"C-1", 8.176f}, Case{"", 0}, Case{"A", 0}, Case{"H4", 0},
                   Case{"a4", 0}, Case{"A#", 0}, Case{"A4x", 0}, Case{"4A", 0}, Case{"Ab99", 0}})
        EXPECT_NEAR(NoteFrequency(c.name), c.hz, 0.01f) << c.name;
}

TEST(Synth, EveryWavePlaysAtItsNotesFrequency) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        SCOPED_TRACE(static_cast<int>(w));
        const AudioClip c = Render({Held(441, w, 0, 1)}, 1, 44100, "tone");
        EXPECT_EQ(c.name, "tone");
        EXPECT_EQ(c.channels, 1);
        ASSERT_EQ(c.samples.size(), 44100u);
        // 441 Hz at 44100 is exactly 100 samples a cycle. The tolerance of one covers a crossing
        // at the very start, which has no negative sample before it.
        EXPECT_NEAR(Cycles(c, 0, c.samples.size()), 441, 1);
        EXPECT_NEAR(Peak(c, 0, c.samples.size()), 1.0f, 0.01f);
    }
}

TEST(Synth, TheEnvelopeShapesTheNoteInTime) {
    // The note sounds from 0.1 to 0.3 s and its release runs on to 0.4 s. A square wave has
    // constant magnitude, so the peak in a window is the envelope times the volume.
    Note n = Held(440, Wave::Square, 0.1f, 0.2f);
    n.volume = 0.5f;
    n.env = Envelope{0.01f, 0.05f, 0.6f, 0.1f};
    const AudioClip c = Render({n}, 0.5f, 10000);
    auto at = [&](float t) { return static_cast<std::size_t>(t * 10000); };
    EXPECT_EQ(Peak(c, 0, at(0.1f)), 0);                          // before the start
    // The last sample in this window is 0.9 ms into the 10 ms attack: 0.09 * 0.5 = 0.045.
    EXPECT_NEAR(Peak(c, at(0.1f), at(0.101f)), 0.045f, 0.005f);  // early in the attack
    EXPECT_NEAR(Peak(c, at(0.105f), at(0.12f)), 0.5f, 0.01f);    // the attack's top
    // Sustain 0.6 times volume 0.5.
    EXPECT_NEAR(Peak(c, at(0.2f), at(0.3f)), 0.3f, 0.01f);       // sustain
    EXPECT_NEAR(Peak(c, at(0.35f), at(0.36f)), 0.15f, 0.01f);    // half way through the release
    EXPECT_EQ(Peak(c, at(0.4f) + 1, c.samples.size()), 0);       // released
}

TEST(Synth, RenderCutsTailsWhileRenderLoopWrapsThem) {
    // The note runs to 1.2 s in a clip of 1 s, so 0.2 s, or 1600 samples at 8000, hang over the
    // end.
    std::vector<Note> notes{Held(440, Wave::Sine, 0.9f, 0.3f)};
    const AudioClip cut = Render(notes, 1, 8000);
    const AudioClip loop = RenderLoop(notes, 1, 8000);
    EXPECT_EQ(Peak(cut, 0, 1600), 0);
    EXPECT_GT(Peak(loop, 0, 1600), 0.9f);
    // The wrapped tail is over by sample 1600 and the note begins at 7200; the window keeps 100
    // samples clear of both.
    EXPECT_EQ(Peak(loop, 1700, 7100), 0);
    EXPECT_TRUE(std::equal(cut.samples.begin() + 7300, cut.samples.end(), loop.samples.begin() + 7300));
}

TEST(Synth, ChordsAreSummedAndClampedAndSlidesBendThePitch) {
    const AudioClip chord = Render({Held(200, Wave::Square), Held(300, Wave::Square)}, 0.5f, 8000);
    // Two square waves at full level reach 2 when they agree in sign, and the sum is cut to
    // exactly 1.
    EXPECT_EQ(Peak(chord, 0, chord.samples.size()), 1.0f);

    const AudioClip chirp = Render({Chirp(200, 800, 1)}, 1, 44100);
    // The slide is linear and passes 500 Hz half way, so the two halves average 350 and 650 Hz.
    const int low = Cycles(chirp, 0, 22050), high = Cycles(chirp, 22050, 44100);
    EXPECT_NEAR(low, 175, 2);   // half a second at a mean of 350 Hz
    EXPECT_NEAR(high, 325, 2);  // half a second at a mean of 650 Hz
}

TEST(Synth, NoiseIsRepeatableAndItsRateColoursIt) {
    const AudioClip a = Render({NoiseBurst(0.2f)}, 0.2f, 8000);
    const AudioClip b = Render({NoiseBurst(0.2f)}, 0.2f, 8000);
    // Compared exactly: rendering starts the noise from the same state both times.
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_GT(Peak(a, 0, 400), 0.3f);
    int changes = 0;
    // For noise the frequency is the rate of new random values: 100 a second at 8000 samples holds
    // each for about 80 samples.
    const AudioClip dark = Render({Held(100, Wave::Noise)}, 1, 8000);
    // Past the attack, where the envelope alone would change every sample.
    for (std::size_t i = 16; i < dark.samples.size(); ++i) changes += dark.samples[i] != dark.samples[i - 1];
    EXPECT_NEAR(changes, 100, 2);
}

TEST(Synth, EffectHelpersAndMelodiesMakeAudibleNotes) {
    // A rest and an unreadable name add no note but still take up their step. E4 is at index 2, so
    // it starts at 1 + 2 * 0.25 = 1.5 s. Notes last 80% of the step, 0.2 s here.
    const std::vector<Note> tune = Melody({"C4", "-", "E4", "nope", "G4"}, 0.25f, 1.0f);
    ASSERT_EQ(tune.size(), 3u);
    EXPECT_FLOAT_EQ(tune[1].start, 1.5f);
    EXPECT_FLOAT_EQ(tune[2].start, 2.0f);
    EXPECT_FLOAT_EQ(tune[2].duration, 0.2f);
    EXPECT_NEAR(tune[1].frequency, 329.63f, 0.01f);

    const AudioClip thump = Render({Thump()}, 0.3f, 8000);
    EXPECT_GT(Peak(thump, 0, 400), 0.5f);
    // Sample 1200 is 0.15 s in, by which time the thump has died away.
    EXPECT_EQ(Peak(thump, 1200, thump.samples.size()), 0);
}

TEST(Synth, NonsenseInputGivesEmptyOrSilentClips) {
    EXPECT_TRUE(Render({Held(440, Wave::Sine)}, 0).samples.empty());
    EXPECT_TRUE(Render({Held(440, Wave::Sine)}, std::nanf("")).samples.empty());
    // A rate of -1 falls back to 44100. The NaN note is silent, and the other ends at -4 s, before
    // the clip begins.
    const AudioClip c = Render({Held(std::nanf(""), Wave::Sine), Held(440, Wave::Sine, -5, 1)}, 0.1f, -1);
    EXPECT_EQ(c.sampleRate, 44100);
    EXPECT_EQ(Peak(c, 0, c.samples.size()), 0);
    EXPECT_FLOAT_EQ(c.Length(), 0.1f);
}
