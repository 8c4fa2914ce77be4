// Sound effects behind their persisted switch.
#include "framework/audio/Sound.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioSwitch.h"
#include "framework/audio/Node.h"

namespace Files::Audio {
namespace {
AudioSwitch& Switch() {
    static AudioSwitch value("states.sound");
    return value;
}

bool IsOff() {
    return Switch().IsOff();
}
}  // namespace

Sound::State Sound::GetState() {
    // The cast relies on ENABLE and DISABLE having the same numbers as kOn and kOff.
    return static_cast<State>(Switch().Get());
}

void Sound::Play(Engine::AudioSource* source, double volume, double pitch) {
    if (!source || IsOff()) return;
    // Only values above -1 are applied, so 0 really mutes the source while -1 leaves its volume
    // alone.
    if (volume > -1) source->volume = static_cast<float>(volume);
    if (pitch > -1) source->pitch = static_cast<float>(pitch);
    source->Play();
}

void Sound::Play(Node* parent, Engine::AudioSource* source) {
    if (IsOff()) return;
    if (Engine::Transform* at = source->GetTransform()) at->SetPosition(parent->GetTransform()->Position());
    source->Play();
}

void Sound::Stop(Engine::AudioSource* source) {
    source->Stop();
}

void Sound::Fade(Engine::AudioSource* source, double time, double start, double finish, Action action) {
    // With sound off the fade never starts, so `action` is not called either.
    if (IsOff()) return;
    if (!source->IsPlaying()) Play(source, -1, -1);
    // Set after Play and before the fade, because the tween starts from the volume the source has:
    // with start 0, finish 1 and time 2 it passes 0.5 after one second.
    source->volume = static_cast<float>(start);
    FadeVolumeThen(source, time, finish, std::move(action), false);
}

void Sound::Enable() {
    // Changes the cached value only; ChangeState is what also saves it.
    Switch().Set(AudioSwitch::kOn);
}

void Sound::Disable() {
    Switch().Set(AudioSwitch::kOff);
}

Sound::State Sound::ChangeState() {
    if (GetState() == State::ENABLE)
        Disable();
    else
        Enable();
    Switch().Store();
    return GetState();
}

void Sound::ResetState() {
    Switch().Forget();
}
}  // namespace Files::Audio
