// The upgrade shop's rows, prices and purchases.
#include "game/Upgrades.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "framework/Storage.h"
#include "game/world/Character.h"
#include "game/world/PowerupTimers.h"

namespace {
using Files::App::Entries::PowerupTimers;

// The store holds the truth about levels, and the rows only mirror it. UpdateLevel copies the
// stored levels into the rows and redraws them; UpgradePower refreshes, checks, takes the gems,
// writes the new level and refreshes again, so the shop shows the purchase at once.
void SetActive(Engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

Upgrades::~Upgrades() {
    // Drops a pending hide of the confirmation, which is registered under this object as owner.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->scheduler.CancelOwner(this);
}

void Upgrades::Start() {
    UpdateLevel();
}

void Upgrades::OnEnable() {
    UpdateLevel();
}

// Linear in the level: a base price of 100 costs 100 at level 0 and 250 at level 3.
std::int32_t Upgrades::Price(std::int32_t basePrice, std::int32_t levelnum) {
    // Widened: a base price near the top of the range must not wrap into a cheap level.
    const std::int64_t price =
        static_cast<std::int64_t>(basePrice) + 50 * static_cast<std::int64_t>(levelnum);
    return price > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(price);
}

void Upgrades::UpdateLevel() {
    for (std::size_t i = 0; i < _powerups.size(); ++i) {
        Powerups& row = _powerups[i];
        row.levelnum = Files::Storage::GetIntClamped(PowerupTimers::LevelKey(static_cast<std::int32_t>(i)), 0,
                                                     PowerupTimers::MaxLevel);
        if (row.BuyBtns)
            if (auto* text = row.BuyBtns->GetComponentInChildren<Engine::Text>(true))
                text->text = std::to_string(Price(row.price, row.levelnum));
        // Bars below the level light up: level 2 shows bars 0 and 1 and hides the rest.
        for (std::size_t j = 0; j < row.PowerBars.size(); ++j)
            SetActive(row.PowerBars[j], static_cast<std::int32_t>(j) < row.levelnum);
        SetActive(row.BuyBtns, row.levelnum <= PowerupTimers::MaxLevel - 1);
    }
}

void Upgrades::UpgradePower(std::int32_t powernum) {
    if (powernum < 0 || powernum >= static_cast<std::int32_t>(_powerups.size()) || !Character) return;
    // The level check and the cost below both use the row, so it is first brought up to date with
    // the store.
    UpdateLevel();
    Powerups& row = _powerups[static_cast<std::size_t>(powernum)];
    if (row.levelnum > PowerupTimers::MaxLevel - 1) return;
    const std::int32_t cost = Price(row.price, row.levelnum);
    // A balance equal to the cost is enough.
    if (Character->CheckCoin() < cost) return;
    Character->GiveCoin(-cost);
    Files::Storage::SetInt(PowerupTimers::LevelKey(powernum), row.levelnum + 1);
    Files::Storage::Save();
    UpdateLevel();
    if (PurchaseSuccessfull) {
        PurchaseSuccessfull->SetActive(true);
        Engine::GameObject* panel = PurchaseSuccessfull;
        if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
            // A second purchase while the panel is up restarts the wait; otherwise the first timer
            // would hide the panel early.
            runtime->scheduler.CancelOwner(this);
            runtime->scheduler.WaitRealSeconds(
                confirmationSeconds, [panel] { panel->SetActive(false); }, this);
        }
    }
}
