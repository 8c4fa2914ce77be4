// The mode carousel: one panel per mode (each mode is a sky), stepped through with two arrows.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

class ModeSelection : public Engine::Behaviour {
  public:
    std::vector<Engine::GameObject*> Modes;  // the mode panels, in order
    std::int32_t CurrentSelected = 0;
    Engine::GameObject* LeftArrow = nullptr;
    Engine::GameObject* RightArrow = nullptr;

    // The first mode shows, the left arrow hides.
    void Start() override;
    void left();
    void Right();

  private:
    void Move(std::int32_t step);
};
