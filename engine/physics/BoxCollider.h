// A box collider: `size` in the object's local units, scaled by the transform's lossy scale.
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {
class BoxCollider : public Collider {
  public:
    BoxCollider() : Collider(ShapeType::Box) {}
    Vec3 size{1};
};
}  // namespace Engine
