// The power-up upgrade shop: four rows, each raising the level that lengthens its power-up.
// A level costs the row's base price plus 50 gems per level already bought; level 6 is the top.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Powerups.h"

namespace Engine {
class GameObject;
}
namespace Files::App::Entries {
class Character;
}

class Upgrades : public Engine::Behaviour {
  public:
    std::vector<Powerups> _powerups;                      // in the order of the levels' keys, "power0" first
    Files::App::Entries::Character* Character = nullptr;  // whose gem balance pays
    Engine::GameObject* PurchaseSuccessfull = nullptr;    // the confirmation
    float confirmationSeconds = 1.5f;                     // how long the confirmation stays

    ~Upgrades() override;
    void Start() override;
    // The panel is opened again and again: its prices and bars follow the store each time.
    void OnEnable() override;

    // Reads every row's level from the store and shows its price, bars and buy button.
    void UpdateLevel();
    // Buys the next level of row `powernum`; nothing at the top level or without the gems.
    void UpgradePower(std::int32_t powernum);
    // What the next level of a row at `levelnum` costs.
    static std::int32_t Price(std::int32_t basePrice, std::int32_t levelnum);
};
