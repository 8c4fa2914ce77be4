// Stepping through, buying and choosing the run characters.
#include "game/GunSelection.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/Storage.h"
#include "game/world/Character.h"

namespace {
void SetActive(Engine::GameObject* object, bool value) {
    // An object left unset is skipped, so a panel may lack some of these parts.
    if (object) object->SetActive(value);
}

void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

std::string Stat(const char* name, float value) {
    char buffer[48];
    // Adding a half before the cast rounds a non-negative value to the nearest whole: 72.5 shows
    // as 73, 72.4 as 72.
    std::snprintf(buffer, sizeof buffer, "%s  %d", name, static_cast<int>(value + 0.5f));
    return buffer;
}
}  // namespace

// The notice and closing timers are scheduled with this object as owner; cancelling them here
// keeps a late callback from running after it is gone.
GunSelection::~GunSelection() {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->scheduler.CancelOwner(this);
}

std::string GunSelection::GunKey(std::int32_t index) {
    return "Gun" + std::to_string(index);
}

bool GunSelection::Owned(std::int32_t index) {
    // The first character needs no stored key, so it counts as owned even before Start has written
    // one.
    if (index == 0) return true;
    return Files::Storage::GetIntIn(GunKey(index), 0, 1, 0) == 1;
}

void GunSelection::Start() {
    Files::Storage::SetInt(GunKey(0), 1);
    // Zero is a step, not an index: the current selection stays and its panel is drawn again.
    SelectGun(0);
}

void GunSelection::OnEnable() {
    // An empty list would make the upper bound below -1, so there is nothing to restore.
    if (_gunStats.empty()) return;
    GunNumber = Files::Storage::GetIntIn("charNo", 0, static_cast<std::int32_t>(_gunStats.size()) - 1, 0);
    SelectGun(0);
}

// Every change of selection comes through here, so the model, texts and lock state always describe
// the same GunNumber.
void GunSelection::SelectGun(std::int32_t gunNum) {
    if (_gunStats.empty()) return;
    const std::int32_t last = static_cast<std::int32_t>(_gunStats.size()) - 1;
    // The sum is widened so a large step cannot overflow before it is held to the list. With four
    // characters, +1 from index 3 gives 4 and is held at 3; the list does not wrap round.
    const std::int64_t next = static_cast<std::int64_t>(GunNumber) + gunNum;
    GunNumber = static_cast<std::int32_t>(next < 0 ? 0 : (next > last ? last : next));
    // Goes over the whole list rather than just the old and new entries, so it needs no record of
    // which model was showing.
    for (std::size_t i = 0; i < _gunStats.size(); ++i)
        SetActive(_gunStats[i].GunModel, static_cast<std::int32_t>(i) == GunNumber);
    const GunStats& gun = _gunStats[static_cast<std::size_t>(GunNumber)];
    SetText(Run, Stat("RUN", gun.RunPower));
    SetText(Flip, Stat("FLIP", gun.FlipPower));
    SetText(Confidence, Stat("CONFIDENCE", gun.ConfidencePower));
    SetText(Balance, Stat("BALANCE", gun.BalancePower));
    SetText(PriceText, std::to_string(gun.GunPrice));
    SetText(GunNameText, gun.GunName);
    ShowOwned(Owned(GunNumber));
}

void GunSelection::ShowOwned(bool owned) {
    SetActive(PricePanel, !owned);
    SetActive(BuyBtn, !owned);
    SetActive(LockImage, !owned);
    SetActive(UnlockImage, owned);
}

// Buying only records ownership; the character used for runs changes when StartGame stores it.
void GunSelection::BuyGun() {
    if (_gunStats.empty() || !Character) return;
    // Owned already: nothing to pay for twice.
    if (Owned(GunNumber)) return;
    const std::int32_t price = _gunStats[static_cast<std::size_t>(GunNumber)].GunPrice;
    // A balance equal to the price is enough.
    if (Character->CheckCoin() < price) {
        Notice(NotEnoughCoins);
        return;
    }
    Files::Storage::SetInt(GunKey(GunNumber), 1);
    // The price is paid as a negative gift, after ownership is recorded; the Save below follows
    // both steps.
    Character->GiveCoin(-price);
    Files::Storage::Save();
    ShowOwned(true);
    Notice(Successfull);
}

// The panel is hidden again by a timer in real seconds, so a changed time scale does not alter how
// long it stays.
void GunSelection::Notice(Engine::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        runtime->scheduler.WaitRealSeconds(
            noticeSeconds, [panel] { panel->SetActive(false); }, this);
}

void GunSelection::StartGame() {
    // Only what the player owns can be played: a locked character stays locked.
    if (!Owned(GunNumber)) return;
    // OnEnable reads this index back to open the panel on the same character.
    Files::Storage::SetInt("charNo", GunNumber);
    Files::Storage::Save();
}

void GunSelection::levelscreen() {
    Engine::GameObject* self = gameObject;
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        runtime->scheduler.WaitSeconds(
            1.0f, [self] { self->SetActive(false); }, this);
}

// Only starts the load and holds back activation; Update then turns the circle, lets the scene in
// and drops the finished operation.
void GunSelection::loadingcircles(const std::string& sceneName) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    Engine::SceneManager* scenes = runtime ? runtime->Find<Engine::SceneManager>() : nullptr;
    if (!scenes) return;
    loading = scenes->LoadSceneAsync(scenes->IndexOf(sceneName));
    if (loading) loading->allowSceneActivation = false;
}

void GunSelection::Update() {
    if (!loading) return;
    if (loading->isDone) {
        // Dropping the operation makes later frames return at the first check.
        loading.reset();
        return;
    }
    if (loadingcircle) {
        Engine::Transform* t = loadingcircle->GetTransform();
        // Ten degrees a frame, so a full turn takes 36 frames.
        t->SetLocalEulerAngles(t->LocalEulerAngles() + Engine::Vec3(0, 0, -10));
    }
    if (loading->progress >= 0.9f) loading->allowSceneActivation = true;
}
