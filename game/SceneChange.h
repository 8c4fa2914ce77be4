// A button's way to another scene by its build index.
#pragma once
#include "engine/core/Behaviour.h"

class SceneChange : public Engine::Behaviour {
  public:
    // Loads scene `sceneNum` at the end of this frame; an index not in the list does nothing.
    void ChangeScene(int sceneNum);
};
