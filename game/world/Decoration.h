// A roadside building: one of its variants shows, its tinted part sits at a random height and
// takes the sky's colour.
#pragma once
#include <vector>

#include "game/world/Element.h"

namespace Engine {
class GameObject;
}

namespace Files::App::Entries {
class Decoration : public Element {
  public:
    Files::CompnentNode* element = nullptr;      // the tinted part
    std::vector<Engine::GameObject*> Buildings;  // at least four variants

    void OnCreate() override;
    void UpdateColor() override;
};
}  // namespace Files::App::Entries
