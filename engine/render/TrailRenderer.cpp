// Trail recording: a ring of aged points whose newest one follows the object.
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {
void TrailRenderer::Clear() {
    head = 0;
    count = 0;
    ++revision;
}

void TrailRenderer::Push(const Vec3& p) {
    if (count == ring.size()) {
        // Grow and unroll so the oldest point sits at index 0 again.
        std::vector<Point> grown;
        grown.reserve(std::max<std::size_t>(16, ring.size() * 2));
        for (std::size_t i = 0; i < count; ++i) grown.push_back(GetPoint(i));
        grown.resize(grown.capacity());
        ring.swap(grown);
        head = 0;
    }
    ring[(head + count) % ring.size()] = {p, 0.0f};
    ++count;
}

void TrailRenderer::PopOldest() {
    if (count == 0) return;
    head = (head + 1) % ring.size();
    --count;
}

void TrailRenderer::Simulate(float dt) {
    if (!gameObject) return;
    if (count > 0 || emitting) ++revision;
    for (std::size_t i = 0; i < count; ++i) ring[(head + i) % ring.size()].age += dt;
    const float life = std::max(time, 0.0f);
    // The newest point is kept while emitting: it is where the ribbon meets the object.
    while (count > (emitting ? 1u : 0u) && GetPoint(0).age > life) PopOldest();
    if (!emitting) return;

    const Vec3 p = gameObject->GetTransform()->Position();
    if (count == 0) {
        Push(p);
        Push(p);
        return;
    }
    if (count == 1) Push(p);
    Point& newest = Newest();
    newest.position = p;
    newest.age = 0;
    // Lay the newest point down once it is far enough from the last laid one.
    const Point& laid = GetPoint(count - 2);
    if (glm::length(p - laid.position) >= std::max(minVertexDistance, 1e-4f)) Push(p);
}

float TrailRenderer::WidthAt(float age) const {
    const float t = time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
    return startWidth + (endWidth - startWidth) * t;
}

Color TrailRenderer::ColorAt(float age) const {
    const float t = time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
    return Lerp(startColor, endColor, t);
}

Aabb TrailRenderer::WorldBounds() const {
    auto make = [this] {
        Aabb box;
        if (gameObject) box.Encapsulate(gameObject->GetTransform()->Position());
        for (std::size_t i = 0; i < count; ++i) box.Encapsulate(GetPoint(i).position);
        const float pad = std::max(startWidth, endWidth) * 0.5f;
        if (!box.IsEmpty()) {
            box.min -= Vec3(pad);
            box.max += Vec3(pad);
        }
        return box;
    };
    if (!gameObject) return make();
    return bounds.Get(gameObject->GetTransform()->Version(), {revision, startWidth, endWidth}, make);
}
}  // namespace Engine
