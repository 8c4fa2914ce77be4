// A decoration that shows up now and then: before its first frame it stays with a one-in-five
// chance and switches itself off otherwise.
#pragma once
#include "engine/core/Behaviour.h"

class baloonspawn : public Engine::Behaviour {
  public:
    void Start() override;
};
