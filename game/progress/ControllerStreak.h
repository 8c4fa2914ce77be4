// The streak: how many perfect landings in a row the ball has made in this run.
#pragma once
#include <cstdint>

#include "game/world/Entity.h"

namespace Files::App {
class ControllerStreak : public Files::App::Entries::Entity {
  public:
    std::int32_t index = 0;

    // Lets every live plate show or hide its streak glow.
    virtual void OnIndexUpdate();
    virtual std::int32_t GetIndex();
    // One more perfect landing; returns the new index.
    virtual std::int32_t UpdateIndex();
    virtual void Reset();
};
}  // namespace Files::App
