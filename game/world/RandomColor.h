// Colours a scene object when it is switched on: the sky colour of a camera, or one of five
// bright colours, as its material's emission.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
}

class RandomColor : public Engine::Behaviour {
  public:
    bool CameraColor = false;
    Engine::Camera* Cam = nullptr;

    void OnEnable() override;
};
