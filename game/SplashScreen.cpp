// The splash's timed load of the game scene.
#include "game/SplashScreen.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

// Cancels the pending load, so a splash removed early does not change the scene later.
SplashScreen::~SplashScreen() {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->scheduler.CancelOwner(this);
}

void SplashScreen::Start() {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return;
    // Copied so the callback needs nothing from this object; changing nextScene after Start has no
    // effect.
    const int next = nextScene;
    runtime->scheduler.WaitSeconds(
        delay,
        [next] {
            if (auto* scenes = Engine::Runtime::Current().Find<Engine::SceneManager>())
                scenes->LoadScene(next);
        },
        this);
}
