// A scene object: name, tag, layer, activity, parent, ordered children and components.
// Objects are created and disposed of by their Scene only.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Hooks.h"
#include "engine/core/Transform.h"

namespace Engine {
class Scene;
struct Prefab;

class GameObject {
  public:
    std::string name;
    std::string tag;
    int layer = 0;

    Scene* GetScene() const { return scene; }
    Transform* GetTransform() const { return transform; }
    GameObject* Parent() const { return parent; }
    // The live list, not a copy: adding, moving or disposing of a child while iterating can
    // invalidate the caller's iterators.
    const std::vector<GameObject*>& Children() const { return children; }

    // Can be true while an inactive ancestor keeps the object inactive.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Fires OnEnable/OnDisable on every awoken, enabled behaviour whose effective activity
    // changes, parent before children.
    void SetActive(bool value);
    // True as soon as Destroy marks this object or an ancestor; its hooks keep running until the
    // scene flushes disposal.
    bool IsDisposed() const { return disposeQueued; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    // keepWorld false keeps the local pose (what content wants when it builds a tree).
    void SetParent(GameObject* newParent, bool keepWorld = true);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) raw->hooks = HooksOf<T>();
        Attach(std::move(owned));
        return raw;
    }

    // Lookups by type are remembered per object (components are only ever added), so a
    // query made every frame costs a short search instead of a cast per component.
    template <typename T>
    T* GetComponent() const {
        const std::vector<void*>& all = Lookup<T>();
        return all.empty() ? nullptr : static_cast<T*>(all.front());
    }

    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (void* p : Lookup<T>()) out.push_back(static_cast<T*>(p));
    }

    // As GetComponent(s), but remembering nothing: for objects asked once in a long while (a
    // pooled piece taken down, the thing a contact reports), where a remembered lookup would
    // only cost a heap block per object the first time each is asked.
    template <typename T>
    T* GetComponentUnremembered() const {
        return FindUnremembered<T>();
    }
    template <typename T>
    void GetComponentsUnremembered(std::vector<T*>& out) const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }

    // Calls f(T*) for every component of type T, in the order they were added.
    template <typename T, typename F>
    void ForEachComponent(F&& f) const {
        const std::vector<void*>& all = Lookup<T>();
        for (std::size_t i = 0; i < all.size(); ++i) f(static_cast<T*>(all[i]));
    }

    // Searches of a subtree look at each object once and do not leave a remembered lookup on
    // every object they pass: a search of the whole scene would allocate one per object.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (auto* t = FindUnremembered<T>()) return t;
        for (auto* child : children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : children) child->GetComponentsInChildren<T>(out, includeInactive);
    }

    template <typename T>
    T* GetComponentInParent() const {
        // The search starts at this object, and inactive ancestors count as well.
        for (const GameObject* o = this; o; o = o->parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<Behaviour*>& Behaviours() const { return behaviours; }
    const Prefab* SourcePrefab() const { return sourcePrefab; }
    // Some behaviour of this object listens for OnBecameVisible / OnBecameInvisible.
    bool WatchesVisibility() const { return watchesVisibility; }

    // Path from the root, names joined by '/'.
    std::string Path() const;

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

  private:
    friend class Scene;
    // One remembered query: every component that is a T, as T* (stored untyped).
    struct TypeLookup {
        const void* type;
        std::size_t seen;  // components.size() when it was made
        std::vector<void*> all;
    };
    template <typename T>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }
    template <typename T>
    const std::vector<void*>& Lookup() const {
        const void* type = TypeTag<T>();
        for (const auto& l : lookups)
            if (l->type == type) {
                if (l->seen != components.size()) Fill<T>(*l);
                return l->all;
            }
        // Held by pointer: a query made while another one's list is walked must not move it.
        lookups.push_back(std::make_unique<TypeLookup>(TypeLookup{type, 0, {}}));
        Fill<T>(*lookups.back());
        return lookups.back()->all;
    }
    // A remembered lookup when there is one, else a plain search that remembers nothing.
    template <typename T>
    T* FindUnremembered() const {
        const void* type = TypeTag<T>();
        for (const auto& l : lookups)
            if (l->type == type && l->seen == components.size())
                return l->all.empty() ? nullptr : static_cast<T*>(l->all.front());
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void Fill(TypeLookup& l) const {
        l.all.clear();
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) l.all.push_back(t);
        l.seen = components.size();
    }
    mutable std::vector<std::unique_ptr<TypeLookup>> lookups;

    GameObject(Scene* owner, std::string objectName, std::unique_ptr<Transform> t);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity(bool parentActive, std::vector<std::pair<Behaviour*, bool>>& changes);
    // The transform keeps a copy: its reads ask it on every call.
    void SetActiveInHierarchy(bool value) {
        activeInHierarchy = value;
        transform->dormant = !value;
    }

    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Behaviour*> behaviours;
    Transform* transform = nullptr;
    const Prefab* sourcePrefab = nullptr;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool disposeQueued = false;
    bool watchesVisibility = false;
};

// Defined here because the body needs the complete GameObject, which Component.h only declares.
template <typename T>
T* Component::GetComponent() const {
    return gameObject ? gameObject->GetComponent<T>() : nullptr;
}
}  // namespace Engine
