// Music behind its persisted switch.
#include "framework/audio/Music.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioSwitch.h"
#include "framework/audio/Node.h"

namespace Files::Audio {
namespace {
AudioSwitch& Switch() {
    static AudioSwitch value("states.music");
    return value;
}

bool IsOff() {
    return Switch().IsOff();
}
}  // namespace

Music::State Music::GetState() {
    return static_cast<State>(Switch().Get());
}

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

void Music::Stop(Engine::AudioSource* source) {
    source->Stop();
}

void Music::Fade(Engine::AudioSource* source, double time, double start, double finish, Action action) {
    if (IsOff()) return;
    if (!source->IsPlaying()) Play(source, 1.0, 1.0);
    source->volume = static_cast<float>(start);
    FadeVolumeThen(source, time, finish, std::move(action), true);
}

// Music off silences everything, effects included, and music on brings it all back: the
// switch is the player's "quiet" button.
void Music::Enable() {
    Switch().Set(AudioSwitch::kOn);
    Engine::AudioSource::ResumeAll();
}

void Music::Disable() {
    Switch().Set(AudioSwitch::kOff);
    Engine::AudioSource::PauseAll();
}

Music::State Music::ChangeState() {
    if (GetState() == State::ENABLE)
        Disable();
    else
        Enable();
    Switch().Store();
    return GetState();
}

void Music::ResetState() {
    Switch().Forget();
}
}  // namespace Files::Audio
