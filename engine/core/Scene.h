// The scene owns every object. Behaviours are awoken when a build completes, disposal is
// deferred to the end of the frame, and objects are found by path for scripts and tests.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HookList.h"
#include "engine/core/Prefab.h"

namespace Engine {
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Creates an object whose transform is of type T (UI objects use a layout box).
    template <typename T = Transform>
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr) {
        return Adopt(new GameObject(this, std::move(name), std::make_unique<T>()), parent);
    }

    // Builds a clone and runs Awake on the new behaviours before returning. An inactive clone
    // wakes but is neither enabled nor started until it is switched on: until then it is
    // nowhere but in memory, not in the physics or the render world.
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr, bool active = true);
    // Builds a clone that the next FlushAwake wakes along with everything else built so far:
    // templates made while a scene is being assembled, before the references they rely on exist.
    GameObject* Build(const Prefab& prefab, GameObject* parent = nullptr);
    // Builds anew from the prefab that made `original`; nullptr when it was not made by one.
    GameObject* Clone(const GameObject& original, GameObject* parent = nullptr, bool active = true);

    // Queues the object and its subtree for disposal at the end of the frame.
    void Destroy(GameObject* object);
    // Runs Awake (and OnEnable for active ones) on every behaviour added since the last call.
    void FlushAwake();
    // Start for behaviours active and enabled for the first time.
    void RunStarts();
    void FlushDisposal();
    // Disposes of every object now, as the end of a frame would; the scene stays usable.
    void DisposeAll();

    void CallUpdate();
    void CallLateUpdate();
    void CallFixedUpdate();
    void CallApplicationPause(bool paused);
    void CallApplicationFocus(bool focused);
    void CallApplicationQuit();

    // "Canvas/Finish/Restart": the first name is a root, the rest children, inactive included.
    GameObject* Find(std::string_view path) const;
    const std::vector<GameObject*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }
    std::size_t BehaviourCount() const { return behaviours.size(); }
    // Behaviours held by the Update, LateUpdate and FixedUpdate lists (live ones, plus any
    // that stopped being live since the list's last walk).
    std::size_t HookedCount(HookBit hook) const;

    // Activity changes are collected before their hooks run; the buffers are reused (one per
    // nesting level, since a hook may change activity again) so toggling objects never allocates.
    using ActivityChanges = std::vector<std::pair<Behaviour*, bool>>;
    ActivityChanges& AcquireChanges();
    void ReleaseChanges() { --changeDepth; }

  private:
    friend class GameObject;
    friend class Behaviour;
    GameObject* Adopt(GameObject* object, GameObject* parent);
    void Register(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    // An awoken behaviour became live (enabled and active) or stopped being live.
    void LiveChanged(Behaviour* behaviour, bool live);
    void Link(Behaviour* behaviour);
    void DisposeNow(GameObject* object);
    std::vector<std::unique_ptr<ActivityChanges>> changeBuffers;
    std::size_t changeDepth = 0;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    std::vector<Behaviour*> behaviours;
    HookList updates{HookUpdate};
    HookList lateUpdates{HookLateUpdate};
    HookList fixedUpdates{HookFixedUpdate};
    std::uint64_t nextOrder = 1;
    std::vector<Behaviour*> pendingAwake;
    std::vector<Behaviour*> pendingStart;
    std::vector<Behaviour*> startBatch;
    std::vector<GameObject*> pendingDisposal;
    bool disposing = false;
};
}  // namespace Engine
