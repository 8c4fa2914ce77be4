// A sphere collider: `radius` scaled by the largest axis of the transform's lossy scale.
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {
class SphereCollider : public Collider {
  public:
    SphereCollider() : Collider(ShapeType::Sphere) {}
    float radius = 0.5f;
};
}  // namespace Engine
