// Drives procedural animation clips from parameters: content sets `driver`, which runs every
// frame with the game delta scaled by `speed` and reads the bools, floats and triggers that
// game code sets. A trigger stays set until the driver consumes it (or it is reset).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
class Animator : public Behaviour {
  public:
    float speed = 1;
    std::function<void(Animator&, float dt)> driver;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True (and clears it) when the trigger was set.
    bool ConsumeTrigger(std::string_view name);

    // Seconds the driver has run since the last ResetClock: a clock for the current clip.
    float ClipTime() const { return clipTime; }
    void ResetClock() { clipTime = 0; }

    // Runs the driver with this frame's delta; Update calls it with the game's delta.
    void Advance(float gameDelta);
    void Update() override;

  private:
    struct Parameter {
        std::string name;
        float value = 0;
        bool trigger = false;
    };
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    Parameter& Slot(std::string_view name);
    std::vector<Parameter> parameters;
    float clipTime = 0;
};
}  // namespace Engine
