// Music behind its persisted switch.
#include "framework/audio/Music.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "framework/Storage.h"
#include "framework/audio/Node.h"

namespace Files::Audio {
namespace {
const std::string kKey = "states.music";

struct Switch {
    bool loaded = false;
    Music::State state = Music::State::ENABLE;
};

Switch& Held() {
    static Switch value;
    return value;
}

Switch& Cached() {
    Switch& value = Held();
    if (!value.loaded) {
        value.state = Storage::GetInt(kKey) == static_cast<std::int32_t>(Music::State::DISABLE)
                          ? Music::State::DISABLE
                          : Music::State::ENABLE;
        value.loaded = true;
    }
    return value;
}

bool IsOff() { return Cached().state == Music::State::DISABLE; }
}  // namespace

Music::State Music::GetState() { return Cached().state; }

void Music::Play(Engine::AudioSource* source, double volume, double pitch) {
    if (IsOff()) return;
    // Music always plays at the level it is asked for: there is no "keep" value here.
    source->volume = static_cast<float>(volume);
    source->pitch = static_cast<float>(pitch);
    source->Play();
}

void Music::Play(Node* parent, Engine::AudioSource* source) {
    if (IsOff()) return;
    if (Engine::Transform* at = source->GetTransform()) at->SetPosition(parent->GetTransform()->Position());
    source->Play();
}

void Music::Stop(Engine::AudioSource* source) { source->Stop(); }

void Music::Fade(Engine::AudioSource* source, double time, double start, double finish, Action action) {
    if (IsOff()) return;
    if (!source->IsPlaying()) Play(source, 1.0, 1.0);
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
    sequence->InsertCallback(static_cast<float>(time), [source, action = std::move(action)] {
        if (action) action(source);
    });
}

// Music off silences everything, effects included, and music on brings it all back: the
// switch is the player's "quiet" button.
void Music::Enable() {
    Cached().state = State::ENABLE;
    Engine::AudioSource::ResumeAll();
}

void Music::Disable() {
    Cached().state = State::DISABLE;
    Engine::AudioSource::PauseAll();
}

Music::State Music::ChangeState() {
    if (GetState() == State::ENABLE) Disable();
    else Enable();
    Storage::SetInt(kKey, static_cast<std::int32_t>(GetState()));
    Storage::Save();
    return GetState();
}

void Music::ResetState() { Held() = Switch{}; }
}  // namespace Files::Audio
