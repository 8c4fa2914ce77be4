// The base of every component of play: a node that knows the game controller it belongs to.
#pragma once
#include "framework/CompnentNode.h"

namespace Files::App {
class GameController;
}

namespace Files::App::Entries {
class Entity : public Files::CompnentNode {
  public:
    // Set in the scene or in the template; never owned.
    Files::App::GameController* controller = nullptr;
};
}  // namespace Files::App::Entries
