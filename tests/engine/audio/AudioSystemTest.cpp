/*
 * Checks the mixed samples themselves by calling Mix on a system with the null device, so the
 * length of each buffer is exact. A ramp clip is played through a source and the interleaved
 * stereo output is compared with values worked out by hand. Mix moves the voices on by the frames
 * it produces, which is why these tests need no Update to reach a clip's end. The SDL tests
 * differ: there the device callback does the mixing, so they have to wait in real time, and one of
 * them changes the process environment and must put it back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {
// Sample f of channel c is (f + 1) / 1000 on the left and its negative on the right, so a
// wrong frame, a swapped channel or a wrong gain all show.
AudioClip Ramp(int frames, int channels = 1, int rate = 44100) {
    AudioClip c;
    c.sampleRate = rate;
    c.channels = channels;
    // Frames on the outside and channels on the inside give interleaved samples: left, right,
    // left, right.
    for (int f = 0; f < frames; ++f)
        for (int ch = 0; ch < channels; ++ch)
            c.samples.push_back((ch == 0 ? 1.0f : -1.0f) * (f + 1) / 1000.0f);
    return c;
}

struct Mixer : ::testing::Test {
    Runtime rt;
    AudioSystem* audio = rt.Provide(std::make_unique<AudioSystem>(AudioSystem::Device::Null));

    AudioSource* Source(AudioClip* clip) {
        auto* s = rt.GetScene().CreateObject("sound")->AddComponent<AudioSource>();
        s->clip = clip;
        rt.GetScene().FlushAwake();
        return s;
    }
    std::vector<float> Mix(int frames) {
        // Filled with 99, far outside the mixer's range of -1 to 1, so a frame that Mix leaves
        // untouched stands out.
        std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
        audio->Mix(out.data(), frames);
        return out;
    }
};
}  // namespace

TEST_F(Mixer, MixesTheClipsSamplesAtVolumeAndStopsAtItsEnd) {
    AudioClip clip = Ramp(100);
    AudioSource* s = Source(&clip);
    s->volume = 0.5f;
    audio->masterVolume = 0.8f;
    s->Play();
    const std::vector<float> out = Mix(150);
    // The gain is 0.5 * 0.8 = 0.4, and a mono clip goes to both output channels at that full gain.
    for (int f = 0; f < 100; ++f) {
        ASSERT_FLOAT_EQ(out[2 * f], clip.samples[f] * 0.4f) << f;
        ASSERT_FLOAT_EQ(out[2 * f + 1], clip.samples[f] * 0.4f) << f;
    }
    // The rest of the buffer has to be written as silence, not left as it was.
    for (int f = 100; f < 150; ++f) ASSERT_EQ(out[2 * f], 0) << f;
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(audio->OutputRate(), 44100);
}

TEST_F(Mixer, AClipEndingOnTheBuffersLastFrameStopsAtOnce) {
    AudioClip clip = Ramp(64);
    AudioSource* s = Source(&clip);
    s->Play();
    // The buffer holds the whole clip and no frame more, so the end has to be noticed in this call
    // and not in a following one.
    Mix(64);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(Mixer, StereoClipsKeepTheirChannels) {
    AudioClip clip = Ramp(10, 2);
    Source(&clip)->Play();
    const std::vector<float> out = Mix(10);
    for (int f = 0; f < 10; ++f) {
        EXPECT_FLOAT_EQ(out[2 * f], (f + 1) / 1000.0f);
        EXPECT_FLOAT_EQ(out[2 * f + 1], -(f + 1) / 1000.0f);
    }
}

TEST_F(Mixer, PitchAndClipRateResampleAndSetTheLength) {
    struct Case {
        float pitch;
        int clipRate;
        int framesOut;  // output frames a 100-frame clip lasts at 44.1 kHz
        // output frame -> expected left sample
        float at3;
    };
    // The ramp's sample f is (f + 1) / 1000: halving the speed lands between samples.
    for (Case c : {Case{2, 44100, 50, 7e-3f}, Case{0.5f, 44100, 200, 2.5e-3f}, Case{1, 22050, 200, 2.5e-3f},
                   Case{1, 88200, 50, 7e-3f}}) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.clipRate);
        AudioClip clip = Ramp(100, 1, c.clipRate);
        AudioSource* s = Source(&clip);
        s->pitch = c.pitch;
        s->Play();
        // A voice advances by pitch * clipRate / 44100 samples per output frame. At pitch 2 output
        // frame 3 reads sample 6, which is 7e-3; at half speed it reads position 1.5, midway
        // between 2e-3 and 3e-3. Index 6 is the left channel of frame 3. The mix stops one frame
        // short so that the following single frame ends the clip.
        std::vector<float> out = Mix(c.framesOut - 1);
        EXPECT_NEAR(out[6], c.at3, 1e-6);
        EXPECT_TRUE(s->IsPlaying());
        Mix(1);
        EXPECT_FALSE(s->IsPlaying());
    }
}

TEST_F(Mixer, LoopsWrapSeamlesslyAndOneShotsAddOnTop) {
    AudioClip clip = Ramp(4);
    AudioClip blip = Ramp(2);
    AudioSource* s = Source(&clip);
    s->loop = true;
    s->Play();
    s->PlayOneShot(&blip, 0.5f);
    const std::vector<float> out = Mix(10);
    // The one-shot at half volume adds 0.5e-3 and 1e-3 to the first two frames. From frame 4 the
    // four-sample loop starts again at 1e-3, with no gap or repeated sample.
    const float expected[] = {1.5e-3f, 3e-3f, 3e-3f, 4e-3f, 1e-3f, 2e-3f, 3e-3f, 4e-3f, 1e-3f, 2e-3f};
    for (int f = 0; f < 10; ++f) EXPECT_FLOAT_EQ(out[2 * f], expected[f]) << f;
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(Mixer, MuteSilencesButKeepsTimeAndTheSumIsClamped) {
    AudioClip loud;
    loud.samples.assign(100, 0.8f);
    AudioSource* a = Source(&loud);
    AudioSource* b = Source(&loud);
    a->Play();
    b->Play();
    std::vector<float> out = Mix(10);
    // 0.8 + 0.8 = 1.6 is cut to 1.
    EXPECT_EQ(out[0], 1.0f);
    a->mute = true;
    b->mute = true;
    out = Mix(10);
    EXPECT_EQ(out[0], 0.0f);
    // Ten audible and ten muted frames both count towards the position.
    EXPECT_NEAR(a->GetTime(), 20.0f / 44100, 1e-7);
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(Mixer, PausedVoicesNeitherSoundNorMove) {
    AudioClip clip = Ramp(100);
    AudioSource* s = Source(&clip);
    s->Play();
    Mix(10);
    s->Pause();
    EXPECT_EQ(Mix(10)[0], 0);
    s->UnPause();
    // Playback goes on with sample 10; the buffer mixed during the pause used up none of the clip.
    EXPECT_FLOAT_EQ(Mix(1)[0], clip.samples[10]);
}

TEST_F(Mixer, NonsenseValuesFromTheGameStaySilentAndSafe) {
    AudioClip clip = Ramp(100);
    AudioSource* s = Source(&clip);
    // A NaN volume must not reach the output, where it would spoil the sum for other voices as
    // well.
    s->volume = std::nanf("");
    s->pitch = -3;
    audio->masterVolume = -1;
    s->Play();
    std::vector<float> out = Mix(10);
    for (float v : out) EXPECT_EQ(v, 0);
    EXPECT_TRUE(s->IsPlaying());  // a pitch of zero holds the clip, as a stopped tape would
    // Neither a NaN nor a negative step may move the position.
    audio->Update(std::nanf(""));
    audio->Update(-1);
    EXPECT_EQ(s->GetTime(), 0);
}

TEST(SdlDevice, OpensOrFallsBackToTheDummyDriverAndMixesInItsCallback) {
    Runtime rt;
    auto* audio = rt.Provide(std::make_unique<AudioSystem>(AudioSystem::Device::Sdl));
    // Sdl is reported whether a real driver or the dummy one was opened.
    EXPECT_EQ(audio->GetDevice(), AudioSystem::Device::Sdl);
    ASSERT_TRUE(audio->IsDeviceOpen());
    // The device may settle on a rate of its own, so no exact value is expected.
    EXPECT_GT(audio->OutputRate(), 0);
    AudioClip clip;
    clip.samples.assign(1000, 0.25f);
    auto* s = rt.GetScene().CreateObject("sound")->AddComponent<AudioSource>();
    rt.GetScene().FlushAwake();
    s->clip = &clip;
    // Looping keeps the callback from ending this 1000-sample clip before the first IsPlaying
    // check. Loop is turned off once that check is done.
    s->loop = true;
    s->Play();
    audio->Update(1.0f / 60);
    EXPECT_TRUE(s->IsPlaying());
    s->loop = false;
    // The callback ends a 23 ms clip in real time; give a slow sanitised build plenty.
    for (int i = 0; i < 400 && s->IsPlaying(); ++i) {
        // A step of zero adds no time itself, so the end of the clip has to come from the
        // callback.
        audio->Update(0);
        // 400 waits of 5 ms allow about two seconds in total.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(s->IsPlaying());
}

TEST(SdlDevice, AnUnusableDriverFallsBackToDummyAndSaysSoOnce) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the text that getenv points to. Afterwards the old
    // pointer serves just to tell whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // A fallback earlier in this process leaves SDL on the dummy driver for good.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    testing::internal::CaptureStderr();
    {
        // The inner scope destroys the runtime before the log is read, so messages from teardown
        // are captured and counted too.
        Runtime rt;
        auto* audio = rt.Provide(std::make_unique<AudioSystem>(AudioSystem::Device::Sdl));
        EXPECT_TRUE(audio->IsDeviceOpen());
        audio->Update(1.0f / 60);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // Restored before the final check, and removed if it was not set before, because an empty
    // value is not the same as none.
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    std::size_t lines = 0;
    // Counts occurrences of the word, not line breaks, so one message that used it twice would
    // count as two.
    for (std::size_t at = log.find("dummy"); at != std::string::npos; at = log.find("dummy", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << log;
}
