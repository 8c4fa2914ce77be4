// The ball's power-ups: the four pickups, their effects and ends, and the draining bar. The
// countdown runs on real seconds, stands still while play is paused, and a paused slow motion
// slows the world again when play resumes.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Storage.h"
#include "framework/audio/Sound.h"
#include "game/world/Character.h"

namespace Files::App::Entries {
namespace {
using Kind = PowerupTimers::Kind;

constexpr float SlowMotionScale = 0.5f;

void SetTimeScale(float scale) {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->time.timeScale = scale;
}

// The picture of the running kind sits on the bar's first grandchild.
Engine::UiImage* BarPicture(Engine::Slider* slider) {
    if (!slider || !slider->gameObject) return nullptr;
    const auto& children = slider->gameObject->Children();
    if (children.empty() || children[0]->Children().empty()) return nullptr;
    return children[0]->Children()[0]->GetComponent<Engine::UiImage>();
}
}  // namespace

void Character::OnZoneEnterWithEnergyDrink(Engine::Collider& collider) {
    PickUp(Kind::ENERGYDRINK, collider);
}
void Character::OnZoneEnterWithMultiplier(Engine::Collider& collider) {
    PickUp(Kind::MULTIPLIER, collider);
}
void Character::OnZoneEnterWithMagnet(Engine::Collider& collider) {
    PickUp(Kind::MAGNET, collider);
}
void Character::OnZoneEnterWithSlowMo(Engine::Collider& collider) {
    PickUp(Kind::SLOWMO, collider);
}

void Character::PickUp(Kind kind, Engine::Collider& collected) {
    const auto k = static_cast<std::int32_t>(kind);
    StopPowerupsCoRoutines();

    if (powerSlider && powerSlider->gameObject) powerSlider->gameObject->SetActive(true);
    if (Engine::UiImage* picture = BarPicture(powerSlider))
        if (k < static_cast<std::int32_t>(PowerSprites.size()) && PowerSprites[k])
            picture->sprite = PowerSprites[k];

    if (kind == Kind::MULTIPLIER) coinvalue = 2;
    if (kind == Kind::SLOWMO) SetTimeScale(SlowMotionScale);
    if (kind == Kind::MAGNET) SetMagnetZone(true);

    if (collected.gameObject) collected.gameObject->SetActive(false);
    if (PowerAnim) {
        // Shown again from the start even while the last title still plays.
        PowerAnim->SetActive(false);
        PowerAnim->SetActive(true);
    }
    if (powername) powername->text = PowerupTimers::Title(kind);

    const float seconds = PowerupTimers::Duration(kind, PowerupTimers::Level(kind));
    if (powerSlider) {
        powerSlider->SetMaxValue(seconds);
        powerSlider->SetValue(seconds);
    }
    if (kind == Kind::ENERGYDRINK) Files::Storage::SetInt("scoremultiplier", 10);

    // One timer for the pickup: it ends the effect and empties the bar together, and a later
    // pickup replaces it instead of running beside it.
    powerups.Start(kind, seconds);
    powerFrozen = false;
    Files::Audio::Sound::Play(audioSources.powerup, -1, -1);
}

void Character::EndPowerup(Kind kind) {
    switch (kind) {
        case Kind::ENERGYDRINK:
            Files::Storage::SetInt("scoremultiplier", 1);
            break;
        case Kind::MULTIPLIER:
            coinvalue = 1;
            break;
        case Kind::MAGNET:
            SetMagnetZone(false);
            break;
        case Kind::SLOWMO:
            SetTimeScale(1.0f);
            break;
        case Kind::NONE:
            return;
    }
    if (powerSlider && powerSlider->gameObject) powerSlider->gameObject->SetActive(false);
    Files::Audio::Sound::Play(audioSources.powerupEnd, -1, -1);
}

void Character::EndPowerups() {
    StopPowerupsCoRoutines();
    powerups.Clear();
    powerFrozen = false;
    if (powerSlider && powerSlider->gameObject) powerSlider->gameObject->SetActive(false);
}

void Character::DecreasePower() {
    if (powerups.Active() == Kind::NONE) {
        powerFrozen = false;
        return;
    }
    // The pause set the time scale back to 1; a slow motion that is still running resumes.
    if (powerFrozen) {
        powerFrozen = false;
        if (powerups.Active() == Kind::SLOWMO) SetTimeScale(SlowMotionScale);
    }
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return;
    const Kind ended = powerups.Advance(runtime->time.unscaledDeltaTime);
    if (ended != Kind::NONE) {
        EndPowerup(ended);
        return;
    }
    if (powerSlider) powerSlider->SetValue(powerups.Left());
}

void Character::SetMagnetZone(bool on) {
    if (charNum < 0 || charNum >= static_cast<std::int32_t>(RunCharacter.size()) || !RunCharacter[charNum])
        return;
    if (auto* zone = RunCharacter[charNum]->GetComponent<Engine::SphereCollider>()) zone->SetEnabled(on);
}

bool Character::MagnetOn() const {
    if (charNum < 0 || charNum >= static_cast<std::int32_t>(RunCharacter.size()) || !RunCharacter[charNum])
        return false;
    const auto* zone = RunCharacter[charNum]->GetComponent<Engine::SphereCollider>();
    return zone && zone->IsEnabled();
}
}  // namespace Files::App::Entries
