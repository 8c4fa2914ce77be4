// Freezing and thawing a node's physics and tweens.
#include "framework/nodes/Node_Pause.h"

#include "framework/CompnentNode.h"
#include "framework/nodes/Node_Physics.h"

namespace Files {
void Node_Pause::Pause(CompnentNode* node) {
    if (node->pause.state) return;
    node->pause.state = true;
    node->pause.velocity = Node_Physics::GetVelocity(node);
    node->pause.angularVelocity = Node_Physics::GetAngularVelocity(node);
    Node_Physics::SetSimulate(node, false);
    node->PauseTweens();
}

void Node_Pause::Resume(CompnentNode* node) {
    if (!node->pause.state) return;
    node->pause.state = false;
    Node_Physics::SetVelocity(node, node->pause.velocity);
    Node_Physics::SetAngularVelocity(node, node->pause.angularVelocity);
    // The 2D body's angular speed was saved in every component; the vector form only reaches
    // the 3D body.
    if (node->components.rigidBody2d)
        Node_Physics::SetAngularVelocity(node, double{node->pause.angularVelocity.z});
    Node_Physics::SetSimulate(node, true);
    node->ResumeTweens();
}
}  // namespace Files
