// Node positions: anchored for UI elements, local otherwise.
#include "framework/nodes/Node_Position.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/CompnentNode.h"

namespace Files {
namespace {
float F(double v) {
    return static_cast<float>(v);
}
}  // namespace

Engine::Vec3 Node_Position::GetPosition(CompnentNode* node) {
    if (Engine::RectTransform* rect = node->components.rectTransform) {
        const Engine::Vec2 p = rect->AnchoredPosition();
        return {p.x, p.y, 0.0f};
    }
    return node->GetTransform()->LocalPosition();
}

float Node_Position::GetPositionX(CompnentNode* node) {
    return GetPosition(node).x;
}
float Node_Position::GetPositionY(CompnentNode* node) {
    return GetPosition(node).y;
}
float Node_Position::GetPositionZ(CompnentNode* node) {
    return node->GetTransform()->LocalPosition().z;
}

void Node_Position::SetPosition(CompnentNode* node, const Engine::Vec3& position) {
    if (Engine::RectTransform* rect = node->components.rectTransform) {
        rect->SetAnchoredPosition({position.x, position.y});
        return;
    }
    node->GetTransform()->SetLocalPosition(position);
}

void Node_Position::SetPosition(CompnentNode* node, double x, double y, double z) {
    SetPosition(node, Engine::Vec3(F(x), F(y), F(z)));
}

void Node_Position::SetPosition(CompnentNode* node, double x, double y) {
    SetPosition(node, Engine::Vec3(F(x), F(y), GetPositionZ(node)));
}

void Node_Position::SetPosition(CompnentNode* node, const Engine::Vec2& position) {
    SetPosition(node, Engine::Vec3(position.x, position.y, GetPositionZ(node)));
}

// The other two coordinates are kept as the getters read them, so on a UI element z is the
// anchored position's (ignored) z and SetPositionZ leaves the element where it is.
void Node_Position::SetPositionX(CompnentNode* node, double x) {
    SetPosition(node, Engine::Vec3(F(x), GetPositionY(node), GetPositionZ(node)));
}

void Node_Position::SetPositionY(CompnentNode* node, double y) {
    SetPosition(node, Engine::Vec3(GetPositionX(node), F(y), GetPositionZ(node)));
}

void Node_Position::SetPositionZ(CompnentNode* node, double z) {
    SetPosition(node, Engine::Vec3(GetPositionX(node), GetPositionY(node), F(z)));
}
}  // namespace Files
