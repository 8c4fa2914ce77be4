// Scene changes asked for by buttons.
#include "game/SceneChange.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

// Without a runtime or a scene manager the press does nothing.
void SceneChange::ChangeScene(int sceneNum) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (auto* scenes = runtime ? runtime->Find<Engine::SceneManager>() : nullptr) scenes->LoadScene(sceneNum);
}
