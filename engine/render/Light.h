// The directional light: it shines along its object's forward axis with a colour and an
// intensity. The sun of the RenderSettings, or else the first enabled light, lights the world.
#pragma once
#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Engine {
class RenderWorld;

class Light : public Behaviour {
  public:
    Color color = Color::White();
    float intensity = 1;

    // Unit direction the light travels in (world space).
    Vec3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    RenderWorld* world = nullptr;
};
}  // namespace Engine
