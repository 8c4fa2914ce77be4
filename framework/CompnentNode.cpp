// The node's live/dormant lifecycle and how the engine's hooks drive it.
#include "framework/CompnentNode.h"

#include "engine/core/GameObject.h"
#include "framework/Pool.h"
#include "framework/nodes/Node_Physics.h"

namespace Files {
CompnentNode* CompnentNode::Create(bool action) {
    if (states.create) return this;
    states.create = true;
    gameObject->SetActive(true);
    if (action) {
        Node_Physics::ResetVelocity(this);
        OnCreate();
    }
    return this;
}

void CompnentNode::Destroy(bool action) {
    if (!states.create && action) return;
    states.create = false;
    gameObject->SetActive(false);
    // The last child is switched off with the node and stays off through the next Create:
    // content puts what must only show on request there.
    const auto& children = gameObject->Children();
    if (!children.empty()) children.back()->SetActive(false);
    if (states.pool && pool) pool->Destroy(poolIndex);
    if (action) {
        StopTweens(true);
        OnDestroy();
    }
}

void CompnentNode::Awake() {
    Base::Awake();
    OnStart();
}

void CompnentNode::Start() {
    if (states.create || autocreate)
        Create(true);
    else
        Destroy(false);
}

void CompnentNode::OnDisable() {
    StopTweens(false);
}
}  // namespace Files
