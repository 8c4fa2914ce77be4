// Node rotations as local Euler angles.
#include "framework/nodes/Node_Rotation.h"

#include "engine/core/Transform.h"
#include "framework/CompnentNode.h"

namespace Files {
namespace {
float F(double v) {
    return static_cast<float>(v);
}
}  // namespace

// The per-axis getters and setters all read through here, so they work on the transform's local
// angles and not on world ones.
Engine::Vec3 Node_Rotation::GetRotation(CompnentNode* node) {
    return node->GetTransform()->LocalEulerAngles();
}
float Node_Rotation::GetRotationX(CompnentNode* node) {
    return GetRotation(node).x;
}
float Node_Rotation::GetRotationY(CompnentNode* node) {
    return GetRotation(node).y;
}
float Node_Rotation::GetRotationZ(CompnentNode* node) {
    return GetRotation(node).z;
}

// The other overloads and the per-axis setters end here, the one place that writes the transform.
void Node_Rotation::SetRotation(CompnentNode* node, const Engine::Vec3& rotation) {
    node->GetTransform()->SetLocalEulerAngles(rotation);
}

void Node_Rotation::SetRotation(CompnentNode* node, double x, double y, double z) {
    SetRotation(node, Engine::Vec3(F(x), F(y), F(z)));
}

// Overwrites x and y with 0, so an existing tilt is lost; SetRotationZ is the call that writes the
// current x and y back.
void Node_Rotation::SetRotation(CompnentNode* node, double rotation) {
    SetRotation(node, Engine::Vec3(0.0f, 0.0f, F(rotation)));
}

// All three angles are read, x is replaced and the set is written back. A y once set to -90 may go
// back as 270, which is the same orientation.
void Node_Rotation::SetRotationX(CompnentNode* node, double x) {
    Engine::Vec3 r = GetRotation(node);
    r.x = F(x);
    SetRotation(node, r);
}

void Node_Rotation::SetRotationY(CompnentNode* node, double y) {
    Engine::Vec3 r = GetRotation(node);
    r.y = F(y);
    SetRotation(node, r);
}

void Node_Rotation::SetRotationZ(CompnentNode* node, double z) {
    Engine::Vec3 r = GetRotation(node);
    r.z = F(z);
    SetRotation(node, r);
}
}  // namespace Files
