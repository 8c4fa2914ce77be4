// Loading scenes by build index: what the old scene leaves behind, and when the new one comes.
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {
// Routines and delayed calls owned by what goes away would call into freed objects.
void CancelRoutines(Scheduler& scheduler, const GameObject* object) {
    scheduler.CancelOwner(object);
    for (const Behaviour* behaviour : object->Behaviours()) scheduler.CancelOwner(behaviour);
    for (const GameObject* child : object->Children()) CancelRoutines(scheduler, child);
}
}  // namespace

int SceneManager::Add(std::string name, Builder build) {
    scenes.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes.size()) - 1;
}

int SceneManager::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::LoadNow(Runtime& runtime, int index) {
    if (index < 0 || index >= Count()) return false;
    pending = -1;
    async.reset();
    Replace(runtime, index);
    return true;
}

bool SceneManager::LoadScene(int index) {
    if (index < 0 || index >= Count()) return false;
    pending = index;
    return true;
}

std::shared_ptr<SceneManager::AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    async = std::make_shared<AsyncOperation>();
    async->index = index;
    return async;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only whole trees move between scenes: a child goes with its root.
    while (object->Parent()) object = object->Parent();
    if (!object->GetComponent<KeepOnLoad>()) object->AddComponent<KeepOnLoad>();
}

void SceneManager::EndFrame(Runtime& runtime) {
    if (async && pending < 0) {
        if (async->progress < 0.9f) {
            async->progress = std::min(0.9f, async->progress + ProgressPerFrame);
        } else if (async->allowSceneActivation) {
            // The caller keeps its handle: it sees the load done once the new scene is in.
            std::shared_ptr<AsyncOperation> done = std::move(async);
            Replace(runtime, done->index);
            done->progress = 1;
            done->isDone = true;
        }
    }
    if (pending >= 0) {
        const int index = pending;
        pending = -1;
        async.reset();
        Replace(runtime, index);
    }
}

void SceneManager::Replace(Runtime& runtime, int index) {
    unloading.Invoke();
    Scene& scene = runtime.GetScene();
    const std::vector<GameObject*> roots = scene.Roots();
    for (GameObject* root : roots) {
        if (root->GetComponent<KeepOnLoad>()) continue;
        CancelRoutines(runtime.scheduler, root);
        scene.Destroy(root);
    }
    scene.FlushDisposal();
    active = index;
    if (scenes[index].build) scenes[index].build(runtime);
    scene.FlushAwake();
}
}  // namespace Engine
