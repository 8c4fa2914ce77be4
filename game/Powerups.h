// One row of the upgrade shop: a power-up's name, its level, its base price, the indicators of
// its levels and its buy button (whose text shows the next price).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

struct Powerups {
    std::string PowerupName;
    std::int32_t levelnum = 0;                   // the current level, 0..6
    std::int32_t price = 0;                      // the base price in gems; each level costs 50 more
    std::vector<Engine::GameObject*> PowerBars;  // one per level
    Engine::GameObject* BuyBtns = nullptr;       // the buy button; its text is the price
};
