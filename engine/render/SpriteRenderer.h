// Draws a sprite as a quad in its object's x-y plane, sprite size / pixelsPerUnit world units
// big, placed by the sprite's pivot (0..1 from its bottom-left corner); tinted by `color`
// (times the material colour). Drawn from both sides.
#pragma once
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteRenderer : public RendererComponent {
  public:
    SpriteRenderer() : RendererComponent(Kind::Sprite) {}

    Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Drawn size in local units; an axis left at 0 draws the sprite's own size on it.
    Vec2 size{0};

    // Corners in world space: bottom-left, bottom-right, top-right, top-left; false without a sprite.
    bool WorldCorners(Vec3 (&out)[4]) const;
    Aabb WorldBounds() const override;

  protected:
    ShaderKind DefaultShader() const override { return ShaderKind::Transparent; }

  private:
    // The quad in local units: x, y of its bottom-left corner, width and height.
    bool LocalQuad(Vec4& out) const;
    mutable CachedBounds<Vec4> bounds;
};
}  // namespace Engine
