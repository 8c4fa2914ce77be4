/*
 * Takes objects and their behaviours from creation to disposal. Registered behaviours wait in a
 * queue until FlushAwake wakes them, enables the active ones and queues their Start; RunStarts
 * then starts them and links them into the hook lists that the per-frame calls walk. Destroy only
 * marks and queues, while FlushDisposal runs the closing hooks, detaches the objects and frees
 * them. Hooks may create or destroy more objects, so these queues are swapped out and drained in
 * batches until nothing is left.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
Scene::Scene() = default;

Scene::~Scene() {
    DisposeAll();
}

// Pending behaviours are woken first because DisposeNow gives no OnDestroy to one that never woke.
void Scene::DisposeAll() {
    // Tear down like a disposal so every behaviour sees OnDisable and OnDestroy.
    FlushAwake();
    for (GameObject* root : std::vector<GameObject*>(roots)) Destroy(root);
    FlushDisposal();
}

GameObject* Scene::Adopt(GameObject* object, GameObject* parent) {
    // Ownership lies in this flat list; the parent, child and root links are plain pointers.
    objects.emplace_back(object);
    if (parent) {
        object->parent = parent;
        object->transform->parentTransform = parent->transform;
        parent->children.push_back(object);
        object->SetActiveInHierarchy(parent->activeInHierarchy && object->activeSelf);
    } else {
        roots.push_back(object);
    }
    return object;
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent, bool active) {
    GameObject* object = Build(prefab, parent);
    if (!object) return nullptr;
    // Switching off comes before the flush, so Awake still runs but the enabling pass finds the
    // clone inactive and skips it.
    if (!active) object->SetActive(false);
    FlushAwake();
    return object;
}

GameObject* Scene::Build(const Prefab& prefab, GameObject* parent) {
    if (!prefab.build) {
        Log("scene: prefab '" + prefab.name + "' has no build function");
        return nullptr;
    }
    GameObject* object = prefab.build(*this);
    if (!object) return nullptr;
    // Only the address is kept and Clone reads through it later, so the prefab must outlive any
    // use of its objects for cloning.
    object->sourcePrefab = &prefab;
    if (parent) object->SetParent(parent, false);
    return object;
}

// Runs the prefab's build function again; changes made to the original since it was built are not
// carried over.
GameObject* Scene::Clone(const GameObject& original, GameObject* parent, bool active) {
    if (!original.sourcePrefab) {
        Log("scene: '" + original.Path() + "' was not built from a prefab and cannot be cloned");
        return nullptr;
    }
    return Instantiate(*original.sourcePrefab, parent, active);
}

// Calls must pair with ReleaseChanges, innermost first. With one buffer in use, a nested call
// takes the second. Each buffer is held by pointer, so adding a level leaves the references held
// by outer levels valid.
Scene::ActivityChanges& Scene::AcquireChanges() {
    if (changeDepth == changeBuffers.size()) changeBuffers.push_back(std::make_unique<ActivityChanges>());
    ActivityChanges& changes = *changeBuffers[changeDepth++];
    changes.clear();
    return changes;
}

void Scene::Register(Behaviour* behaviour) {
    pendingAwake.push_back(behaviour);
}

void Scene::QueueStart(Behaviour* b) {
    // The startQueued flag keeps a behaviour that is switched off and on again before its first
    // Start from being queued twice.
    if (b->started || b->startQueued || b->destroyed) return;
    b->startQueued = true;
    pendingStart.push_back(b);
}

// A behaviour that has started rejoins the hook lists at once; any other goes through the start
// queue, so its updates wait for Start. Going off removes nothing here and only marks the lists
// that hold it as stale.
void Scene::LiveChanged(Behaviour* b, bool live) {
    if (live) {
        if (b->started)
            Link(b);
        else
            QueueStart(b);
        return;
    }
    if (b->listed & HookUpdate) updates.MarkStale();
    if (b->listed & HookLateUpdate) lateUpdates.MarkStale();
    if (b->listed & HookFixedUpdate) fixedUpdates.MarkStale();
}

void Scene::Link(Behaviour* b) {
    if (!b->hooks) return;
    updates.Add(b);
    lateUpdates.Add(b);
    fixedUpdates.Add(b);
}

std::size_t Scene::HookedCount(HookBit hook) const {
    switch (hook) {
        case HookUpdate:
            return updates.Size();
        case HookLateUpdate:
            return lateUpdates.Size();
        case HookFixedUpdate:
            return fixedUpdates.Size();
        default:
            return 0;
    }
}

void Scene::FlushAwake() {
    while (!pendingAwake.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(pendingAwake);
        // Every behaviour of a build wakes before any is enabled, so Awake can wire references.
        for (Behaviour* b : batch) {
            if (b->destroyed || b->awoken) continue;
            b->awoken = true;
            // The number is given before Awake runs, so order follows nesting: if A and B share a
            // batch and A's Awake instantiates C, they get 1, 3 and 2.
            b->order = nextOrder++;
            behaviours.push_back(b);
            b->Awake();
        }
        for (Behaviour* b : batch) {
            // Checked only now because an Awake in the first pass may have switched the behaviour
            // off.
            if (b->destroyed || !b->IsActiveAndEnabled()) continue;
            // Queued ahead of OnEnable, so anything that hook instantiates starts after this
            // behaviour.
            QueueStart(b);
            b->OnEnable();
        }
    }
}

// Objects created by a Start are started in the same call, since the loop runs until the queue is
// empty. The batch is a member so that both vectors keep their storage between frames.
void Scene::RunStarts() {
    while (!pendingStart.empty()) {
        startBatch.clear();
        startBatch.swap(pendingStart);
        for (Behaviour* b : startBatch) {
            // Cleared even when the behaviour is skipped as inactive, so that it can be queued
            // again once it becomes live.
            b->startQueued = false;
            if (b->started || b->destroyed || !b->IsActiveAndEnabled()) continue;
            b->started = true;
            b->Start();
            // A Start that switches its own behaviour off leaves it unlinked; LiveChanged links it
            // when it comes back on.
            if (!b->destroyed && b->IsActiveAndEnabled()) Link(b);
        }
    }
}

// Each walk visits the live behaviours that override its hook, in wake order: the order a
// walk over every behaviour had, which game code may rely on.
void Scene::CallUpdate() {
    updates.Walk([](Behaviour* b) { b->Update(); });
}

void Scene::CallLateUpdate() {
    lateUpdates.Walk([](Behaviour* b) { b->LateUpdate(); });
}

void Scene::CallFixedUpdate() {
    fixedUpdates.Walk([](Behaviour* b) { b->FixedUpdate(); });
}

void Scene::CallApplicationPause(bool paused) {
    // The count is fixed and access is by index because a hook may wake new behaviours, which
    // grows the vector. Newcomers miss this call.
    const std::size_t n = behaviours.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!behaviours[i]->destroyed && behaviours[i]->IsActiveAndEnabled())
            behaviours[i]->OnApplicationPause(paused);
}

void Scene::CallApplicationFocus(bool focused) {
    const std::size_t n = behaviours.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!behaviours[i]->destroyed && behaviours[i]->IsActiveAndEnabled())
            behaviours[i]->OnApplicationFocus(focused);
}

void Scene::CallApplicationQuit() {
    const std::size_t n = behaviours.size();
    // Unlike pause and focus, quitting also reaches inactive and disabled behaviours.
    for (std::size_t i = 0; i < n; ++i)
        if (!behaviours[i]->destroyed) behaviours[i]->OnApplicationQuit();
}

// Marks the whole subtree but queues only its top. Destroying a child after its parent therefore
// does nothing, while a child destroyed first is cut away before the parent's subtree is gathered.
void Scene::Destroy(GameObject* object) {
    if (!object || object->disposeQueued) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->disposeQueued = true;
        for (GameObject* c : o->children) stack.push_back(c);
    }
    pendingDisposal.push_back(object);
}

void Scene::DisposeNow(GameObject* object) {
    // Gathers parents before children, by index because the vector grows during the walk.
    std::vector<GameObject*> subtree{object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (GameObject* c : subtree[i]->children) subtree.push_back(c);

    // The whole subtree gets OnDisable before any OnDestroy runs, while its active flags still
    // tell which behaviours were live.
    for (GameObject* o : subtree)
        for (Behaviour* b : o->behaviours)
            if (b->awoken && !b->destroyed && b->enabled && o->activeInHierarchy) b->OnDisable();
    for (GameObject* o : subtree) {
        o->SetActiveInHierarchy(false);
        for (Behaviour* b : o->behaviours) {
            if (b->destroyed) continue;
            const bool wasAwake = b->awoken;
            // Set before the hook, so code reached from OnDestroy already sees the behaviour as
            // gone.
            b->destroyed = true;
            if (wasAwake) b->OnDestroy();
        }
    }
    // What switched-off objects above still owe this one is paid before the chain is cut.
    object->transform->Settle();
    // Only the top object is unhooked from its parent or the roots; links inside the subtree stay
    // until the objects are freed.
    auto& list = object->parent ? object->parent->children : roots;
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
    object->parent = nullptr;
    object->transform->parentTransform = nullptr;
    for (GameObject* o : subtree) o->transform->ParentCutSilently();
}

void Scene::FlushDisposal() {
    // A call made from a disposal hook returns at once, and the outer loop picks up whatever that
    // hook queued.
    if (disposing) return;
    disposing = true;
    bool any = false;
    while (!pendingDisposal.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDisposal);
        for (GameObject* o : batch) DisposeNow(o);
        any = true;
    }
    if (any) {
        // The lists let go of disposed behaviours before their objects are freed below.
        updates.Compact(true);
        lateUpdates.Compact(true);
        fixedUpdates.Compact(true);
        // These sweeps read flags through the behaviour pointers, so they must come before the
        // objects are erased.
        std::erase_if(behaviours, [](Behaviour* b) { return b->destroyed; });
        std::erase_if(pendingAwake, [](Behaviour* b) { return b->destroyed; });
        std::erase_if(pendingStart, [](Behaviour* b) { return b->destroyed; });
        std::erase_if(objects, [](const std::unique_ptr<GameObject>& o) { return o->disposeQueued; });
    }
    disposing = false;
}

// Each step peels off one name: "Canvas/Finish" yields "Canvas" and leaves "Finish". The first
// match at each level is final, so a second root of the same name is not searched. A trailing
// slash changes nothing, and an empty path matches only a root with an empty name.
GameObject* Scene::Find(std::string_view path) const {
    auto next = [&path]() {
        const auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        return head;
    };
    std::string_view head = next();
    GameObject* current = nullptr;
    for (GameObject* r : roots)
        if (r->name == head) {
            current = r;
            break;
        }
    while (current && !path.empty()) {
        head = next();
        GameObject* found = nullptr;
        for (GameObject* c : current->children)
            if (c->name == head) {
                found = c;
                break;
            }
        current = found;
    }
    return current;
}
}  // namespace Engine
