// A ribbon behind a moving object: it records the object's world position over the last
// `time` seconds of game time and is drawn facing the camera, `startWidth` wide and
// `startColor` at the object, narrowing to `endWidth` and `endColor` at its oldest point.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/RendererComponent.h"

namespace Engine {
class TrailRenderer : public RendererComponent {
  public:
    TrailRenderer() : RendererComponent(Kind::Trail) {}

    struct Point {
        Vec3 position{0};
        float age = 0;  // seconds since it was laid down
    };

    float time = 0.5f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool emitting = true;
    float minVertexDistance = 0.1f;

    // Drops every recorded point (a teleported object leaves no streak behind it).
    void Clear();
    // Ages the points, drops those older than `time` and lays a new one where the object moved
    // at least minVertexDistance. RenderWorld calls it every frame with the game delta.
    void Simulate(float dt);

    // Oldest first; the last point follows the object.
    std::size_t PointCount() const { return count; }
    const Point& GetPoint(std::size_t i) const { return ring[(head + i) % ring.size()]; }
    float WidthAt(float age) const;
    Color ColorAt(float age) const;

    Aabb WorldBounds() const override;

  protected:
    ShaderKind DefaultShader() const override { return ShaderKind::Transparent; }

  private:
    void Push(const Vec3& p);
    void PopOldest();
    Point& Newest() { return ring[(head + count - 1) % ring.size()]; }
    struct BoundsKey {
        unsigned revision = 0;  // bumped whenever the points may have changed
        float startWidth = 0;
        float endWidth = 0;
        bool operator==(const BoundsKey&) const = default;
    };
    std::vector<Point> ring;  // grows, never shrinks, so a steady trail allocates nothing
    std::size_t head = 0;
    std::size_t count = 0;
    unsigned revision = 0;
    mutable CachedBounds<BoundsKey> bounds;
};
}  // namespace Engine
