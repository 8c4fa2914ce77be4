// Pool hand-out and release in constant time, live nodes packed at the front of the list.
#include "framework/Pool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Headroom.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/CompnentNode.h"
#include "framework/nodes/Node_Pause.h"

namespace Files {
// The counters move first, so index already names the slot to hand out. With three clones and two
// live, index goes from 1 to 2 and the dormant third is reused; with three live it becomes 3,
// equal to capacity, and a new clone is appended at that position.
CompnentNode* Pool::Create() {
    ++parameters.index;
    ++parameters.count;
    if (parameters.capacity <= parameters.index && !CreateElement()) {
        // A failed clone undoes both steps, otherwise index would point past the list.
        --parameters.index;
        --parameters.count;
        return nullptr;
    }
    if (parameters.count > parameters.most) parameters.most = parameters.count;
    CompnentNode* node = elements[static_cast<std::size_t>(parameters.index)];
    node->Create(true);
    return node;
}

void Pool::Reserve(std::int32_t capacity) {
    if (parameters.capacity >= capacity) return;
    Engine::Random& source = Engine::Runtime::Current().random;
    const Engine::Random before = source;
    std::vector<Engine::Collider*> colliders;
    while (parameters.capacity < capacity) {
        // Clone rather than CreateElement, which asks for an active one. Each success raises
        // capacity towards the target; a failure has to break, as the loop would otherwise never
        // end.
        CompnentNode* node = Clone(false);
        if (!node) break;
        node->gameObject->GetComponentsInChildren<Engine::Collider>(colliders, true);
    }
    // Their physics objects wait with the world: the first switch-on finds them made.
    if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current(); world && !colliders.empty())
        world->ReserveSpares(colliders.size());
    // This rewinds the runtime's own generator through the reference, after an early break too.
    source = before;
}

void Pool::ReserveHeadroom() {
    const std::int32_t most = parameters.most;
    if (most > 0) Reserve(Engine::WithHeadroom<std::int32_t>(most, 4));
}

CompnentNode* Pool::CreateElement() {
    return Clone(true);
}

CompnentNode* Pool::Clone(bool active) {
    if (!reference) return nullptr;
    Engine::GameObject* clone = reference->GetScene()->Clone(*reference, reference->Parent(), active);
    CompnentNode* node = clone ? clone->GetComponent<CompnentNode>() : nullptr;
    if (!node) {
        Engine::Log("pool: '" + reference->Path() + "' cannot be cloned into a node");
        if (clone) clone->GetScene()->Destroy(clone);
        return nullptr;
    }
    elements.push_back(node);
    node->states.pool = true;
    node->pool = this;
    // Capacity before its increment is the position push_back just filled.
    node->poolIndex = parameters.capacity;
    ++parameters.capacity;
    return node;
}

void Pool::Destroy(std::int32_t index) {
    if (parameters.index < 0) return;
    // Positions are not checked for liveness, only kept inside the list.
    if (index < 0 || index >= static_cast<std::int32_t>(elements.size())) return;
    // With entries 0..4 live, releasing 1 moves entry 4 into its place and the released node to 4.
    // Index then drops to 3, so that node is the next one Create hands out, and live entries do
    // not keep their order.
    Swap(index, parameters.index);
    elements[static_cast<std::size_t>(index)]->poolIndex = index;
    elements[static_cast<std::size_t>(parameters.index)]->poolIndex = parameters.index;
    --parameters.count;
    --parameters.index;
}

void Pool::Swap(std::int32_t index1, std::int32_t index2) {
    std::swap(elements[static_cast<std::size_t>(index1)], elements[static_cast<std::size_t>(index2)]);
}

CompnentNode* Pool::Element() {
    return Element(parameters.index);
}

// The bounds are those of the whole list, so a dormant entry can be returned too. With nothing
// live, Element() passes -1 and gets nullptr.
CompnentNode* Pool::Element(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(elements.size())) return nullptr;
    return elements[static_cast<std::size_t>(index)];
}

std::int32_t Pool::Count() {
    return parameters.count;
}

// Holds live and dormant entries alike. A Create may reallocate the list and a Destroy reorders
// it, so iterators must not be kept across either.
std::vector<CompnentNode*>& Pool::GetElements() {
    return elements;
}

Engine::GameObject* Pool::GetReference() {
    return reference;
}

void Pool::Clear() {
    for (CompnentNode* node : elements) {
        if (!node->states.create) continue;
        // With the pool flag off the node's Destroy does not release itself a second time.
        node->states.pool = false;
        node->Destroy(false);
        node->states.pool = true;
        // Three live entries bring index from 2 back to -1, while each poolIndex stays right
        // because nothing is swapped.
        --parameters.index;
    }
    parameters.count = 0;
}

void Pool::Pause() {
    for (CompnentNode* node : elements)
        if (node->states.create) Node_Pause::Pause(node);
}

void Pool::Resume() {
    for (CompnentNode* node : elements)
        if (node->states.create) Node_Pause::Resume(node);
}
}  // namespace Files
