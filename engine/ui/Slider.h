// A bar showing a value between a minimum and a maximum: the fill rectangle's anchors
// follow the normalised value. The value is clamped (and rounded with wholeNumbers), and a
// change raises onValueChanged.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {
class RectTransform;

class Slider : public Behaviour {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* fillRect = nullptr;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float Value() const { return value; }
    bool WholeNumbers() const { return wholeNumbers; }
    // Changing the range or rounding re-clamps the value (raising onValueChanged if it moves).
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    void SetValue(float v);
    // 0..1 position of the value in the range (0 when the range is empty).
    float NormalizedValue() const;

    void Awake() override { UpdateVisuals(); }
    // Catches a fill rectangle assigned after the value was set.
    void LateUpdate() override { UpdateVisuals(); }
    void UpdateVisuals();

  private:
    float Clamp(float v) const;
    void Set(float v, bool notify);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
};
}  // namespace Engine
