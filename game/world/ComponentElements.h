// The registry of the pools every world piece comes from.
#pragma once
#include "engine/core/Behaviour.h"

namespace Files {
class Pool;
}

namespace Files::App {
class ComponentElements : public Engine::Behaviour {
  public:
    Files::Pool* decoration1 = nullptr;
    Files::Pool* decoration2 = nullptr;
    Files::Pool* decoration3 = nullptr;
    Files::Pool* decoration4 = nullptr;
    Files::Pool* plate = nullptr;
    Files::Pool* boost = nullptr;
    Files::Pool* coin = nullptr;
    Files::Pool* trampoline = nullptr;
    Files::Pool* characterDecoration1 = nullptr;
    Files::Pool* characterDecoration2 = nullptr;
    Files::Pool* characterDecoration3 = nullptr;
    Files::Pool* currency = nullptr;  // reward displays own it; Clear leaves it alone
    Files::Pool* wheelParticle = nullptr;

    virtual void Clear();
    virtual void Pause();
    virtual void Resume();

    // decoration1..decoration4 by style number; nullptr outside 1..4.
    Files::Pool* GetDecorationPool(int style) const;
};
}  // namespace Files::App
