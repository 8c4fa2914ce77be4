// Sound effects behind their persisted switch.
#include "framework/audio/Sound.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "framework/Storage.h"
#include "framework/audio/Node.h"

namespace Files::Audio {
namespace {
const std::string kKey = "states.sound";

struct Switch {
    bool loaded = false;
    Sound::State state = Sound::State::ENABLE;
};

Switch& Held() {
    static Switch value;
    return value;
}

Switch& Cached() {
    Switch& value = Held();
    if (!value.loaded) {
        value.state = Storage::GetInt(kKey) == static_cast<std::int32_t>(Sound::State::DISABLE)
                          ? Sound::State::DISABLE
                          : Sound::State::ENABLE;
        value.loaded = true;
    }
    return value;
}

bool IsOff() { return Cached().state == Sound::State::DISABLE; }
}  // namespace

Sound::State Sound::GetState() { return Cached().state; }

void Sound::Play(Engine::AudioSource* source, double volume, double pitch) {
    if (!source || IsOff()) return;
    if (volume > -1) source->volume = static_cast<float>(volume);
    if (pitch > -1) source->pitch = static_cast<float>(pitch);
    source->Play();
}

void Sound::Play(Node* parent, Engine::AudioSource* source) {
    if (IsOff()) return;
    if (Engine::Transform* at = source->GetTransform()) at->SetPosition(parent->GetTransform()->Position());
    source->Play();
}

void Sound::Stop(Engine::AudioSource* source) { source->Stop(); }

void Sound::Fade(Engine::AudioSource* source, double time, double start, double finish, Action action) {
    if (IsOff()) return;
    if (!source->IsPlaying()) Play(source, -1, -1);
    source->volume = static_cast<float>(start);
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (!tweens) {
        // No tween platform (a bare tool runtime): land on the end at once.
        source->volume = static_cast<float>(finish);
        if (action) action(source);
        return;
    }
    auto fade =
        tweens->To<float>([source] { return source->volume; }, [source](float v) { source->volume = v; },
                          static_cast<float>(finish), static_cast<float>(time));
    fade->SetEase(Engine::Ease::InOutSine);
    std::shared_ptr<Engine::Sequence> sequence = tweens->NewSequence();
    sequence->SetTarget(source);
    sequence->Append(fade);
    sequence->AppendCallback([source, action = std::move(action)] {
        if (action) action(source);
    });
}

void Sound::Enable() { Cached().state = State::ENABLE; }

void Sound::Disable() { Cached().state = State::DISABLE; }

Sound::State Sound::ChangeState() {
    if (GetState() == State::ENABLE) Disable();
    else Enable();
    Storage::SetInt(kKey, static_cast<std::int32_t>(GetState()));
    Storage::Save();
    return GetState();
}

void Sound::ResetState() { Held() = Switch{}; }
}  // namespace Files::Audio
