/*
 * Keeps the object tree, its components and the cached effective activity in step. Switching or
 * reparenting an object first walks the subtree, updating that cache and collecting the affected
 * behaviours; then the scene is told of each one, and OnEnable or OnDisable come last. Hooks
 * therefore start only after the whole walk is done.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace Engine {
GameObject::GameObject(Scene* owner, std::string objectName, std::unique_ptr<Transform> t)
    : name(std::move(objectName)), scene(owner) {
    // The transform is owned like other components and comes first in the list; the raw pointer is
    // a shortcut to it.
    transform = t.get();
    transform->gameObject = this;
    components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject = this;
    if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
        behaviours.push_back(b);
        if (b->hooks & HookVisibility) watchesVisibility = true;
        scene->Register(b);
    }
    // Growing this list is also what outdates the remembered lookups, which compare its size with
    // the one they saw.
    components.push_back(std::move(component));
}

void GameObject::RefreshActivity(bool parentActive, std::vector<std::pair<Behaviour*, bool>>& changes) {
    const bool now = parentActive && activeSelf;
    // An unchanged object ends the walk here: its children depend only on its effective state, so
    // theirs holds too.
    if (now == activeInHierarchy) return;
    SetActiveInHierarchy(now);
    // Changes above that were held back while switched off reach the children before any
    // behaviour here hears of the switch-on.
    if (now) transform->PayChildren();
    // A behaviour that has not awoken or is itself disabled gets no hook, though the object's
    // activity still changes.
    for (Behaviour* b : behaviours)
        if (b->awoken && b->enabled && !b->destroyed) changes.emplace_back(b, now);
    for (GameObject* child : children) child->RefreshActivity(now, changes);
}

namespace {
void Notify(const std::vector<std::pair<Behaviour*, bool>>& changes) {
    for (const auto& [b, enabled] : changes) {
        if (enabled)
            b->OnEnable();
        else
            b->OnDisable();
    }
}

// Borrows one of the scene's reusable change buffers for the length of a call.
struct ChangesLease {
    explicit ChangesLease(Scene& s) : scene(s), changes(s.AcquireChanges()) {}
    // Runs on every way out of the borrowing call, so the buffer stays borrowed while the hooks
    // run and is then returned.
    ~ChangesLease() { scene.ReleaseChanges(); }
    Scene& scene;
    std::vector<std::pair<Behaviour*, bool>>& changes;
};
}  // namespace

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    ChangesLease lease(*scene);
    auto& changes = lease.changes;
    // Flip the cached flag first so RefreshActivity sees a change to propagate.
    const bool parentActive = parent ? parent->activeInHierarchy : true;
    SetActiveInHierarchy(!(parentActive && activeSelf));
    RefreshActivity(parentActive, changes);
    for (const auto& [b, enabled] : changes) scene->LiveChanged(b, enabled);
    Notify(changes);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent) return;
    // Starts at the new parent itself, so making an object its own parent is refused as well.
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this) return;  // a cycle would orphan the subtree
    // Must be read before the links below change, as it depends on the old parent.
    const Mat4 world = transform->LocalToWorld();

    auto& oldList = parent ? parent->children : scene->roots;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent = newParent;
    transform->parentTransform = parent ? parent->transform : nullptr;
    (parent ? parent->children : scene->roots).push_back(this);

    if (keepWorld) {
        // Solves parent * local = world for the local matrix; a root's local matrix is the world
        // one.
        const Mat4 local = parent ? glm::inverse(parent->transform->LocalToWorld()) * world : world;
        // Each column's length is the scale on that axis: a column (0, 2, 0) gives scale 2 and
        // leaves (0, 1, 0) for the rotation.
        const Vec3 scale(glm::length(Vec3(local[0])), glm::length(Vec3(local[1])),
                         glm::length(Vec3(local[2])));
        glm::mat3 rot(Vec3(local[0]) / scale.x, Vec3(local[1]) / scale.y, Vec3(local[2]) / scale.z);
        transform->localPosition = Vec3(local[3]);
        transform->localRotation = glm::normalize(glm::quat_cast(rot));
        transform->localScale = scale;
    }
    // Needed even when the local pose is kept, because a new parent gives it another world pose.
    transform->MarkDirty();

    ChangesLease lease(*scene);
    auto& changes = lease.changes;
    RefreshActivity(parent ? parent->activeInHierarchy : true, changes);
    for (const auto& [b, enabled] : changes) scene->LiveChanged(b, enabled);
    Notify(changes);
}

std::string GameObject::Path() const {
    std::string path = name;
    // Climbs to the root, prepending each name: C under B under A gives "A/B/C".
    for (const GameObject* p = parent; p; p = p->parent) path = p->name + "/" + path;
    return path;
}
}  // namespace Engine
