/*
 * Drives audio sources through a Runtime whose audio system has the null device, so playback time
 * passes when a test steps the system and not by the clock. The fixture creates sources in the
 * runtime's scene, flushes Awake so that they are live, and then calls Update in steps of a
 * sixtieth of a second. The tests read back the play state, the position and the system's voice
 * count, which includes one-shots. The final two tests build their own Runtime: one leaves the
 * audio system out, the other watches the process-wide list of sources.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {
// The sample count is truncated, so 0.5 s at 44100 gives 22050 samples. The channel count stays at
// the clip's default.
AudioClip Constant(float seconds, int rate = 44100, float value = 0.5f) {
    AudioClip c;
    c.sampleRate = rate;
    c.samples.assign(static_cast<std::size_t>(seconds * rate), value);
    return c;
}

// A headless runtime with the null device, stepped like the frame loop at 60 frames a second.
struct Headless : ::testing::Test {
    Runtime rt;
    // Must stay below rt, because members are initialised in order and this one calls Provide on
    // it. The runtime takes the unique_ptr; this is a borrowed pointer.
    AudioSystem* audio = rt.Provide(std::make_unique<AudioSystem>(AudioSystem::Device::Null));
    AudioClip halfSecond = Constant(0.5f);

    // The clip is assigned before the flush, so it is already in place when Awake and OnEnable
    // run.
    AudioSource* Source(AudioClip* clip, GameObject* parent = nullptr) {
        auto* s = rt.GetScene().CreateObject("sound", parent)->AddComponent<AudioSource>();
        s->clip = clip;
        rt.GetScene().FlushAwake();
        return s;
    }
    // Adding 0.5 rounds to the nearest whole step, so a product that lands just under an integer
    // does not lose one. 0.38 s is 22.8 steps and becomes 23, about 0.383 s.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) audio->Update(1.0f / 60);
    }
};
}  // namespace

TEST_F(Headless, PlaybackEndsWithTheClipAndPitchScalesItsLength) {
    struct Case {
        float pitch;
        float seconds;  // how long the half-second clip lasts
    };
    for (Case c : {Case{1, 0.5f}, Case{2, 0.25f}, Case{0.5f, 1.0f}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* s = Source(&halfSecond);
        s->pitch = c.pitch;
        s->Play();
        // Stops two steps before the end. At pitch 2 that is 13 steps of the 15, and the position,
        // measured in clip time, reads 13/60 * 2 = 0.433 s. The three steps further down then run
        // one step past the end.
        Seconds(c.seconds - 2.0f / 60);
        EXPECT_TRUE(s->IsPlaying());
        EXPECT_NEAR(s->GetTime(), (c.seconds - 2.0f / 60) * c.pitch, 1e-3);
        Seconds(3.0f / 60);
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_EQ(s->GetTime(), 0);
        // Sources of earlier cases are still in the scene, so this also shows that they left no
        // voice.
        EXPECT_EQ(audio->PlayingCount(), 0u);
    }
}

TEST_F(Headless, ALoopingSourceWrapsUntilLoopIsTurnedOff) {
    AudioSource* s = Source(&halfSecond);
    s->loop = true;
    s->Play();
    // 1.6 s is three full passes of the clip and 0.1 s of the fourth.
    Seconds(1.6f);
    ASSERT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->GetTime(), 0.1f, 1e-3);
    // Fields are picked up while playing, as the fade tweens rely on.
    s->loop = false;
    // 23 steps take the position from 0.1 to about 0.483 s, just short of the end. The three steps
    // after that pass 0.5 s, and with loop off the source stops there.
    Seconds(0.38f);
    EXPECT_TRUE(s->IsPlaying());
    Seconds(0.05f);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(Headless, PauseHoldsThePositionAndPlayRestartsFromTheBeginning) {
    AudioSource* s = Source(&halfSecond);
    s->Play();
    Seconds(0.2f);
    s->Pause();
    // Twice the clip's length, so a position that crept on during the pause would show.
    Seconds(1.0f);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->IsPaused());
    EXPECT_NEAR(s->GetTime(), 0.2f, 1e-3);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    // 0.2 + 0.25 = 0.45 s, still inside the clip.
    Seconds(0.25f);
    EXPECT_TRUE(s->IsPlaying());
    // Play on a source that is already playing rewinds it. Without the rewind the next 0.45 s
    // would reach 0.9 s and the source would have ended.
    s->Play();
    EXPECT_EQ(s->GetTime(), 0);
    Seconds(0.45f);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(Headless, SetTimeSeeksWhilePlayingAndPicksTheStartWhileStopped) {
    AudioSource* s = Source(&halfSecond);
    // With nothing playing, the position is kept and the next Play starts from it.
    s->SetTime(0.4f);
    EXPECT_FLOAT_EQ(s->GetTime(), 0.4f);
    s->Play();
    Seconds(0.05f);
    EXPECT_NEAR(s->GetTime(), 0.45f, 1e-3);
    // Seeking back from 0.45 to 0.1 s leaves room for another 0.35 s. Had the seek been ignored,
    // the clip would have run out.
    s->SetTime(0.1f);
    Seconds(0.35f);
    EXPECT_TRUE(s->IsPlaying());
    s->SetTime(5);  // past the end of a clip that does not loop: it is over
    audio->Update(1.0f / 60);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();  // the seek was used up by the playback it moved
    EXPECT_EQ(s->GetTime(), 0);
}

TEST_F(Headless, PauseAllAndResumeAllReachEverySourceButLeaveStoppedOnesStopped) {
    AudioSource* music = Source(&halfSecond);
    AudioSource* effect = Source(&halfSecond);
    AudioSource* idle = Source(&halfSecond);
    music->loop = true;
    music->Play();
    effect->Play();
    Seconds(0.1f);
    AudioSource::PauseAll();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(audio->PlayingCount(), 0u);
    // Longer than the clip, so the effect, which does not loop, survives this wait by being held.
    Seconds(2);
    AudioSource::ResumeAll();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FALSE(idle->IsPlaying());
    EXPECT_NEAR(effect->GetTime(), 0.1f, 1e-3);
    EXPECT_EQ(audio->PlayingCount(), 2u);
}

TEST_F(Headless, DeactivationStopsAndPlayOnAwakePlaysOnEveryEnable) {
    GameObject* holder = rt.GetScene().CreateObject("holder");
    // Switched off before the source is added, so the flush below meets an inactive source and
    // playOnAwake must not start it.
    holder->SetActive(false);
    auto* s = rt.GetScene().CreateObject("sound", holder)->AddComponent<AudioSource>();
    s->clip = &halfSecond;
    s->playOnAwake = true;
    rt.GetScene().FlushAwake();
    EXPECT_FALSE(s->IsPlaying());
    s->Play();  // an inactive source does not play
    EXPECT_FALSE(s->IsPlaying());

    // Activation starts playback at once, with no flush or update in between.
    holder->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    Seconds(0.2f);
    holder->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->GetTime(), 0);
    EXPECT_EQ(audio->PlayingCount(), 0u);
    holder->SetActive(true);
    EXPECT_EQ(s->GetTime(), 0);
    EXPECT_TRUE(s->IsPlaying());
    // Disabling the component alone stops it too, though its object stays active.
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(Headless, OneShotsSoundOverTheMainClipWithoutCountingAsIt) {
    AudioClip blip = Constant(0.1f);
    AudioSource* s = Source(&halfSecond);
    s->PlayOneShot(&blip);
    // IsPlaying speaks for the main clip, while PlayingCount counts voices, so a lone one-shot
    // gives false and 1.
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(audio->PlayingCount(), 1u);
    s->Play();
    s->PlayOneShot(&blip);
    // The main clip and two overlapping one-shots.
    EXPECT_EQ(audio->PlayingCount(), 3u);
    // Outlasts both 0.1 s one-shots but not the half-second clip.
    Seconds(0.15f);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(audio->PlayingCount(), 1u);
    s->PlayOneShot(&blip);
    s->Stop();  // stops the one-shots as well
    EXPECT_EQ(audio->PlayingCount(), 0u);
    s->PlayOneShot(nullptr);
    EXPECT_EQ(audio->PlayingCount(), 0u);
}

TEST_F(Headless, ASourceWithNoClipOrAnEmptyOneIsNeverPlaying) {
    AudioClip empty;
    AudioSource* none = Source(nullptr);
    AudioSource* silent = Source(&empty);
    none->Play();
    silent->Play();
    EXPECT_FALSE(none->IsPlaying());
    EXPECT_FALSE(silent->IsPlaying());
    EXPECT_EQ(audio->PlayingCount(), 0u);
}

TEST_F(Headless, PlaybackRunsOnRealTimeWhateverTheTimeScale) {
    // If the scale were applied, 0.55 s would count as about 0.14 s and the clip would still be
    // playing.
    rt.time.timeScale = 0.25f;
    AudioSource* s = Source(&halfSecond);
    s->Play();
    Seconds(0.55f);  // the frame loop hands the system unscaled time
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(Headless, DestroyedSourcesLeaveNoVoiceBehind) {
    AudioSource* s = Source(&halfSecond);
    s->loop = true;
    s->Play();
    s->PlayOneShot(&halfSecond);
    rt.GetScene().Destroy(s->gameObject);
    // Destroy just marks the object; the source goes away in this flush, while its loop and its
    // one-shot are both sounding.
    rt.GetScene().FlushDisposal();
    EXPECT_EQ(audio->PlayingCount(), 0u);
    // Left unset on purpose of the check below: 32 stereo frames fill all 64 floats, and the zero
    // has to come from Mix.
    float out[64];
    audio->Mix(out, 32);  // would read the freed source under AddressSanitizer
    audio->Update(1.0f / 60);
    EXPECT_EQ(out[0], 0);
}

TEST_F(Headless, ReplacingTheSystemSilencesSourcesAndTheNewOnePlaysThem) {
    AudioSource* s = Source(&halfSecond);
    s->Play();
    // The fixture's pointer is reassigned in the same statement, since Seconds and the voice
    // counts must go to the new system.
    audio = rt.Provide(std::make_unique<AudioSystem>(AudioSystem::Device::Null));
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(audio->PlayingCount(), 1u);
}

TEST(AudioSourceWithoutSystem, RemembersWhatItWasToldSinceNoTimePasses) {
    Runtime rt;
    AudioClip clip = Constant(0.1f);
    auto* s = rt.GetScene().CreateObject("sound")->AddComponent<AudioSource>();
    rt.GetScene().FlushAwake();
    s->clip = &clip;
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    // Current is shared by the process, so this also relies on the runtimes of earlier tests
    // having cleared it on teardown.
    EXPECT_EQ(AudioSystem::Current(), nullptr);
}

TEST(AudioSourceRegistry, ListsSourcesFromCreationToDisposal) {
    // The list is static, so the test compares against the size it finds and does not assume an
    // empty list.
    const std::size_t before = AudioSource::All().size();
    {
        Runtime rt;
        auto* s = rt.GetScene().CreateObject("sound")->AddComponent<AudioSource>();
        // The source is listed as soon as it is added, with no FlushAwake. It leaves the list when
        // the runtime is destroyed at the end of this scope.
        ASSERT_EQ(AudioSource::All().size(), before + 1);
        EXPECT_EQ(AudioSource::All().back(), s);
    }
    EXPECT_EQ(AudioSource::All().size(), before);
}
