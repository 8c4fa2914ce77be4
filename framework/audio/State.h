// A pitch that climbs by a step each time a sound repeats and falls back once the sound has
// rested for `pause` seconds of game time (coins picked up in a row).
#pragma once
#include <cstdint>

#include "framework/Tweener.h"

namespace Files::Audio {
class State {
  public:
    double pause = 0;  // seconds without a step before the reset
    double pitch = 1.0;
    std::int32_t index = 0;  // steps since the last reset
    SequencePtr sequence;    // the pending reset

    State() = default;
    // The pending reset calls back into this record, so it is neither copied nor moved.
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();

    // Raises the pitch by `step`, restarts the reset countdown and returns the pitch before.
    double Update(double step);
    void Reset();
};
}  // namespace Files::Audio
