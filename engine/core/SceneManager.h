// The list of scenes by build index: a scene is a builder that fills the runtime's scene. A
// load replaces every object except those kept across loads, at the end of the frame that asks
// for it (or at once for the app's first scene). A background load reports its progress over
// the next frames and waits at 0.9 until it is allowed to activate, the way loading screens
// expect; the build itself happens when it activates, since a scene is built on the main
// thread.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
class Runtime;

// Marks an object that survives scene loads (the lives keeper, the ads wrapper, the pilot).
class KeepOnLoad : public Component {};

class SceneManager {
  public:
    using Builder = std::function<void(Runtime&)>;

    struct AsyncOperation {
        float progress = 0;                // 0..0.9 while loading, 1 once active
        bool allowSceneActivation = true;  // false holds the load at 0.9
        bool isDone = false;
        int index = -1;
    };

    // Adds a scene at the next build index and returns that index.
    int Add(std::string name, Builder build);
    int Count() const { return static_cast<int>(scenes.size()); }
    int IndexOf(std::string_view name) const;
    // The build index of the live scene; -1 before the first load.
    int ActiveIndex() const { return active; }

    // The scene an app opens with.
    int startIndex = 0;
    // Builds scene `index` now; false (nothing changes) for an index not in the list.
    bool LoadNow(Runtime& runtime, int index);
    // Asks for scene `index` at the end of this frame; the last request of a frame wins.
    bool LoadScene(int index);
    bool LoadScene(std::string_view name) { return LoadScene(IndexOf(name)); }
    // Starts a background load of scene `index`; nullptr for an index not in the list.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    bool IsLoading() const { return pending >= 0 || async != nullptr; }

    // The object (with its children) survives every later load.
    static void DontDestroyOnLoad(GameObject* object);

    // Raised before a load takes the old scene down: what survives lets go of what does not.
    Event<> unloading;

    // The frame loop's call at the very end of a frame: background progress and due loads.
    void EndFrame(Runtime& runtime);

    // Progress a background load makes each frame until it reaches 0.9.
    static constexpr float ProgressPerFrame = 0.3f;

  private:
    struct Entry {
        std::string name;
        Builder build;
    };
    void Replace(Runtime& runtime, int index);
    std::vector<Entry> scenes;
    int active = -1;
    int pending = -1;
    std::shared_ptr<AsyncOperation> async;
};
}  // namespace Engine
