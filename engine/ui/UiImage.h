// A UI image: a sprite (or plain colour) drawn over the element's rectangle, stretched,
// nine-sliced by the sprite's border, or partly filled (horizontal, vertical, radial).
// Named UiImage because Engine::Image is the CPU pixel buffer.
#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class UiImage : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    Sprite* sprite = nullptr;
    Texture* texture = nullptr;  // when set, drawn whole over the rectangle in place of the sprite
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1, clamped when drawn
    bool fillClockwise = true;
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    // Resizes the rectangle to the sprite's own pixel size (one pixel per canvas unit).
    void SetNativeSize();

    void Emit(UiPainter& painter) override;

  private:
    void EmitSimple(UiPainter& painter, Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, const Color& c);
    void EmitSliced(UiPainter& painter, Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, const Color& c);
    void EmitFilled(UiPainter& painter, Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, const Color& c);
    void EmitRadial(UiPainter& painter, Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, const Color& c, float amount);
};
}  // namespace Engine
