/*
 * Keeps an on/off value cached in front of the store, and runs volume fades that end in a call.
 * The first Get fills the cache; Set touches the cache alone, so a change outlasts the run only
 * after Store. Both public fades wrap the caller's function in a lambda that accepts an empty one,
 * then share one template that builds the sequence. The fades do not consult the switch; that is
 * left to their callers.
 */
#include "framework/audio/AudioSwitch.h"

#include <memory>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenManager.h"
#include "framework/Storage.h"

namespace Files::Audio {
std::int32_t AudioSwitch::Get() {
    if (!loaded) {
        // Any stored number but 1 counts as on, so a stray 5 reads as 0.
        value = Storage::GetInt(key) == kOff ? kOff : kOn;
        loaded = true;
    }
    return value;
}

void AudioSwitch::Set(std::int32_t v) {
    value = v;
    // Without this the next Get would overwrite the new value with the stored one.
    loaded = true;
}

void AudioSwitch::Store() {
    Storage::SetInt(key, Get());
    Storage::Save();
}

namespace {
// The fade itself; `call` (any callable, kept in the sequence as it is) runs at its end.
template <typename Call>
void Fade(Engine::AudioSource* source, double time, double finish, Call call, bool atEndTime) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (!tweens) {
        source->volume = static_cast<float>(finish);
        call();
        return;
    }
    // The lambdas hold a bare pointer, so the source must outlive the sequence.
    auto fade =
        tweens->To<float>([source] { return source->volume; }, [source](float v) { source->volume = v; },
                          static_cast<float>(finish), static_cast<float>(time));
    fade->SetEase(Engine::Ease::InOutSine);
    std::shared_ptr<Engine::Sequence> sequence = tweens->NewSequence();
    sequence->SetTarget(source);
    sequence->Append(fade);
    if (atEndTime)
        sequence->InsertCallback(static_cast<float>(time), std::move(call));
    else
        sequence->AppendCallback(std::move(call));
}
}  // namespace

void FadeVolume(Engine::AudioSource* source, double time, double finish, std::function<void()> done,
                bool atEndTime) {
    Fade(
        source, time, finish,
        [done = std::move(done)] {
            if (done) done();
        },
        atEndTime);
}

void FadeVolumeThen(Engine::AudioSource* source, double time, double finish,
                    std::function<void(Engine::AudioSource*)> action, bool atEndTime) {
    Fade(
        source, time, finish,
        [source, action = std::move(action)] {
            if (action) action(source);
        },
        atEndTime);
}
}  // namespace Files::Audio
