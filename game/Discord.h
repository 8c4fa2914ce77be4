// The community button: opens the chat's invitation, an address set with the scene.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"

class Discord : public Engine::Behaviour {
  public:
    std::string invitation;  // the invitation address; empty opens nothing

    void Join();
};
