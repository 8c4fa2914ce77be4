// The sound and music switches, their persistence, play and fade rules, positional sounds and
// the rising pitch of repeated sounds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/Storage.h"
#include "framework/audio/Music.h"
#include "framework/audio/Node.h"
#include "framework/audio/Sound.h"
#include "framework/audio/State.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Files::Audio::Music;
using Files::Audio::Sound;

// Drives the sound and music switches, fades, positional playback and pitch steps against a real
// runtime, reading results back from audio sources and the preference store. The switches live in
// static state that outlasts a test, so SetUp clears it and the first query then reads this test's
// own in-memory store. Sources are made through one helper and handed to the static play and fade
// calls, while fades and countdowns advance as the tests step frames. Many steps are 0.02 s, so a
// frame count converts directly to elapsed time.
class AudioSwitches : public Fixture {
  protected:
    Engine::AudioClip clip = [] {
        Engine::AudioClip c;
        c.samples.assign(5 * 44100, 0.0f);  // long enough never to end by itself here
        return c;
    }();

    void SetUp() override {
        Sound::ResetState();
        Music::ResetState();
    }
    void TearDown() override {
        Sound::ResetState();
        Music::ResetState();
    }
    // Every source shares the fixture's one clip, so the clip must stay alive as long as they do.
    // The flush wakes the new object at once, which lets a test play the source without stepping a
    // frame first.
    Engine::AudioSource* Source(const char* name, float volume = 1, float pitch = 1) {
        auto* source = scene.CreateObject(name)->AddComponent<Engine::AudioSource>();
        source->clip = &clip;
        source->volume = volume;
        source->pitch = pitch;
        scene.FlushAwake();
        return source;
    }
};

// The stored number is inverted against what one might expect: 1 means off and 0 means on, which
// is how a missing key can mean on.
TEST_F(AudioSwitches, AnAbsentKeyMeansOnAndOneChangeStoresAndSavesOff) {
    ASSERT_FALSE(prefs->HasKey("states.sound"));
    Engine::AudioSource* source = Source("effect");
    Sound::Play(source);
    EXPECT_TRUE(source->IsPlaying());
    // Without this stop the source would still be playing from the first call, and the later check
    // that Play was refused could not tell the difference.
    source->Stop();

    EXPECT_EQ(Sound::ChangeState(), Sound::State::DISABLE);
    EXPECT_EQ(prefs->GetInt("states.sound"), 1);
    // ChangeState has to write the preferences out itself, since no frame or explicit save happens
    // between the change and this check.
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    Sound::Play(source);
    EXPECT_FALSE(source->IsPlaying());

    EXPECT_EQ(Sound::ChangeState(), Sound::State::ENABLE);
    EXPECT_EQ(prefs->GetInt("states.sound"), 0);
}

// The first GetState caches the stored value, so a later write to the key goes unnoticed until
// ResetState or a change through the switch. That is why the values must be stored before either
// switch is queried.
TEST_F(AudioSwitches, TheSwitchesAreReadFromTheStoreAtFirstUse) {
    Files::Storage::SetInt("states.sound", 1);
    Files::Storage::SetInt("states.music", 1);
    EXPECT_EQ(Sound::GetState(), Sound::State::DISABLE);
    EXPECT_EQ(Music::GetState(), Music::State::DISABLE);
    Files::Storage::SetInt("states.sound", 0);  // only read once
    EXPECT_EQ(Sound::GetState(), Sound::State::DISABLE);

    // The change starts from the cached DISABLE, so it flips to ENABLE and stores 0, replacing the
    // 1 written above.
    EXPECT_EQ(Music::ChangeState(), Music::State::ENABLE);
    EXPECT_EQ(prefs->GetInt("states.music"), 0);
}

// Volume and pitch are judged separately: with a source at 0.7 and 1.3, the pair (-1, 0.5) gives
// 0.7 and 0.5, while (0.25, -1) gives 0.25 and 1.3. Zero is an ordinary value and not a marker, so
// (0, 0) silences the source yet still starts it.
TEST_F(AudioSwitches, MinusOneKeepsTheSourcesOwnVolumeOrPitch) {
    struct Case {
        double volume, pitch;
        float expectVolume, expectPitch;
    };
    for (const Case& c : {Case{-1, 0.5, 0.7f, 0.5f}, Case{0.25, -1, 0.25f, 1.3f}, Case{-1, -1, 0.7f, 1.3f},
                          Case{0, 0, 0.0f, 0.0f}}) {
        Engine::AudioSource* source = Source("effect", 0.7f, 1.3f);
        Sound::Play(source, c.volume, c.pitch);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FLOAT_EQ(source->volume, c.expectVolume) << c.volume << " " << c.pitch;
        EXPECT_FLOAT_EQ(source->pitch, c.expectPitch) << c.volume << " " << c.pitch;
    }
    Sound::Play(nullptr, 1.0, 1.0);  // an empty source is ignored
}

TEST_F(AudioSwitches, MusicSetsVolumeAndPitchAsGiven) {
    Engine::AudioSource* source = Source("music", 0.7f, 1.3f);
    Music::Play(source, 0.4, 0.9);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_FLOAT_EQ(source->pitch, 0.9f);
}

// The numbers passed to Fade are the duration in seconds, the start volume and the end volume. The
// action receives the faded source, so one callback can serve several sources.
TEST_F(AudioSwitches, AFadeOutReachesSilenceOnTimeAndThenCallsTheAction) {
    Engine::AudioSource* source = Source("effect");
    Sound::Play(source);
    std::vector<Engine::AudioSource*> called;
    Sound::Fade(source, 0.5, 1, 0, [&](Engine::AudioSource* s) { called.push_back(s); });

    Frames(15, 0.02f);  // 0.3 s
    EXPECT_GT(source->volume, 0.0f);
    EXPECT_LT(source->volume, 1.0f);
    EXPECT_TRUE(called.empty());
    // 28 frames of 0.02 s make 0.56 s, just beyond the 0.5 s fade, so the volume must have landed
    // exactly on its end value and the action must have run.
    Frames(13, 0.02f);  // past 0.5 s
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    EXPECT_EQ(called, std::vector<Engine::AudioSource*>{source});
    // Further frames after the end show that the action fires once and is not repeated while the
    // source sits at its final volume.
    Frames(10, 0.02f);
    EXPECT_EQ(called.size(), 1u);
}

// A scene going away takes its music with it while a fade may still be running: the fade ends
// with its source and calls no one.
TEST_F(AudioSwitches, AFadeEndsWithItsSource) {
    Engine::AudioSource* source = Source("music");
    bool called = false;
    Music::Fade(source, 1, 0, 1, [&](Engine::AudioSource*) { called = true; });
    Frames(5, 0.02f);
    // The source goes 0.1 s into a 1 s fade. Destroy needs the flush to complete the disposal, and
    // the 1.2 s stepped afterwards would have been enough for a surviving fade to finish and call
    // back.
    scene.Destroy(source->gameObject);
    scene.FlushDisposal();
    Frames(60, 0.02f);
    EXPECT_FALSE(called);
}

TEST_F(AudioSwitches, FadingASilentSourceStartsItSoundKeepingItsPitchMusicAtOne) {
    Engine::AudioSource* effect = Source("effect", 0.7f, 1.3f);
    Engine::AudioSource* music = Source("music", 0.7f, 1.3f);
    auto nothing = [](Engine::AudioSource*) {};
    // The start volume is applied inside the Fade call: 0.2 is already visible below before any
    // frame has run, so a source at 0.7 is not heard at its old level first.
    Sound::Fade(effect, 1.0, 0.2, 1.0, nothing);
    Music::Fade(music, 1.0, 0.2, 1.0, nothing);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(effect->pitch, 1.3f);
    EXPECT_FLOAT_EQ(music->pitch, 1.0f);
    EXPECT_FLOAT_EQ(effect->volume, 0.2f);
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
    Frames(60, 0.02f);
    EXPECT_FLOAT_EQ(effect->volume, 1.0f);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
}

// A refused fade has no effect at all: it neither applies its start volume of 0 nor calls its
// action. Code that relies on the action to continue therefore gets no call while the switch is
// off.
TEST_F(AudioSwitches, WithTheSwitchOffNothingPlaysOrFades) {
    Sound::Disable();
    Music::Disable();
    Engine::AudioSource* effect = Source("effect", 0.7f);
    Engine::AudioSource* music = Source("music", 0.7f);
    bool called = false;
    Sound::Fade(effect, 0.1, 0, 1, [&](Engine::AudioSource*) { called = true; });
    Music::Fade(music, 0.1, 0, 1, [&](Engine::AudioSource*) { called = true; });
    Music::Play(music, 1, 1);
    // 0.4 s is four times the fade's length, so a fade that had merely been delayed would show up
    // here.
    Frames(20, 0.02f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FLOAT_EQ(effect->volume, 0.7f);
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
}

// Switching music off reaches beyond music: an effect started through Sound is paused too. A
// paused source reports IsPlaying as false, so IsPaused is what tells it from a stopped one.
TEST_F(AudioSwitches, MusicOffPausesEveryPlayingSourceAndOnResumesThem) {
    Engine::AudioSource* effect = Source("effect");
    Sound::Play(effect);
    Music::ChangeState();
    EXPECT_TRUE(effect->IsPaused());
    EXPECT_FALSE(effect->IsPlaying());

    Engine::AudioSource* other = Source("other");
    Sound::Play(other);  // the sound switch is still on: new effects start as usual
    EXPECT_TRUE(other->IsPlaying());
    Music::ChangeState();
    EXPECT_FALSE(effect->IsPaused());
    EXPECT_TRUE(effect->IsPlaying());
}

// Sound off acts as a gate on new plays, unlike music off, which pauses sources that are already
// running.
TEST_F(AudioSwitches, SoundOffLeavesWhatIsPlayingAlone) {
    Engine::AudioSource* effect = Source("effect");
    Sound::Play(effect);
    Sound::ChangeState();
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(AudioSwitches, APositionalSoundPlaysWhereItsNodeHasBeenMoved) {
    auto* parent = MakeNode("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    Engine::GameObject* object = scene.CreateObject("place");
    object->GetTransform()->SetLocalPosition({0, 2, 0});
    auto* place = object->AddComponent<Files::Audio::Node>();
    place->parent = parent;
    // The node attaches its object to the given parent when it awakes, so parent has to be set
    // before this flush. The local position survives the move: (0, 2, 0) under a parent at (10, 0,
    // 0) becomes (10, 2, 0) in the world.
    scene.FlushAwake();
    EXPECT_EQ(object->Parent(), parent->gameObject);
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Engine::Vec3(0, 2, 0));

    Engine::AudioSource* source = Source("effect");
    // Play moves the source itself to the node's world position, so a source shared between places
    // sits wherever it was last played.
    Sound::Play(place, source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetTransform()->Position(), Engine::Vec3(10, 2, 0));
}

// Update returns the pitch for the current sound and then counts it, so the first coin gets the
// base pitch: 1.0, 1.02, 1.04 for a step of 0.02. Once the pause has run out, the index is 0 again
// and the next coin starts over at 1.0.
TEST_F(AudioSwitches, CoinsInQuickSuccessionRiseByTheStepAndFallBackAfterAPause) {
    Files::Audio::State coins;
    coins.pause = 0.5;
    coins.pitch = 1.0;
    Engine::AudioSource* source = Source("coin");
    std::vector<float> played;
    auto collect = [&] {
        Sound::Play(source, 1, coins.Update(0.02));
        played.push_back(source->pitch);
    };

    collect();
    Frames(15, 0.02f);
    collect();
    // The third coin comes 0.6 s after the first but 0.3 s after the second. With a pause of 0.5 s
    // the series survives only because the second coin restarted the countdown.
    Frames(15, 0.02f);  // past the first coin's countdown: each coin restarts it
    collect();
    EXPECT_EQ(coins.index, 3);
    Frames(35, 0.02f);
    EXPECT_EQ(coins.index, 0);
    collect();
    ASSERT_EQ(played.size(), 4u);
    EXPECT_FLOAT_EQ(played[0], 1.0f);
    EXPECT_FLOAT_EQ(played[1], 1.02f);
    EXPECT_FLOAT_EQ(played[2], 1.04f);
    EXPECT_FLOAT_EQ(played[3], 1.0f);
}

TEST_F(AudioSwitches, TheResetCountdownRunsOnGameTime) {
    Files::Audio::State coins;
    coins.pause = 0.5;
    runtime.time.timeScale = 0.5f;
    coins.Update(0.02);
    Frames(40, 0.02f);  // 0.8 s real, 0.4 s of game time
    EXPECT_EQ(coins.index, 1);
    // Twenty more frames add 0.2 s of game time, 0.6 s in all, which passes the 0.5 s pause and
    // returns both index and pitch to their start.
    Frames(20, 0.02f);
    EXPECT_EQ(coins.index, 0);
    EXPECT_DOUBLE_EQ(coins.pitch, 1.0);
}
}  // namespace
}  // namespace FrameworkTest
