// Node local scale and sprite mirror flags.
#include "framework/nodes/Node_Scale.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/CompnentNode.h"

namespace Files {
namespace {
float F(double v) {
    return static_cast<float>(v);
}
}  // namespace

// Reads x alone as the scale of the whole node: one scaled (2, 3, 1) reports 2. Node_Size
// multiplies both width and height by this value.
float Node_Scale::GetScale(CompnentNode* node) {
    return GetScaleX(node);
}
float Node_Scale::GetScaleX(CompnentNode* node) {
    return node->GetTransform()->LocalScale().x;
}
float Node_Scale::GetScaleY(CompnentNode* node) {
    return node->GetTransform()->LocalScale().y;
}
float Node_Scale::GetScaleZ(CompnentNode* node) {
    return node->GetTransform()->LocalScale().z;
}

void Node_Scale::SetScale(CompnentNode* node, double scale) {
    SetScale(node, Engine::Vec3(F(scale)));
}

void Node_Scale::SetScale(CompnentNode* node, double x, double y, double z) {
    SetScale(node, Engine::Vec3(F(x), F(y), F(z)));
}

// Every scale setter of this class ends here, whether it gives one factor, three or a single axis.
void Node_Scale::SetScale(CompnentNode* node, const Engine::Vec3& scale) {
    node->GetTransform()->SetLocalScale(scale);
}

// The whole scale is read, x replaced and the result written back, so the other axes survive: (1,
// 2, 3) with x = 5 becomes (5, 2, 3).
void Node_Scale::SetScaleX(CompnentNode* node, double x) {
    Engine::Vec3 s = node->GetTransform()->LocalScale();
    s.x = F(x);
    SetScale(node, s);
}

void Node_Scale::SetScaleY(CompnentNode* node, double y) {
    Engine::Vec3 s = node->GetTransform()->LocalScale();
    s.y = F(y);
    SetScale(node, s);
}

void Node_Scale::SetScaleZ(CompnentNode* node, double z) {
    Engine::Vec3 s = node->GetTransform()->LocalScale();
    s.z = F(z);
    SetScale(node, s);
}

// The flag belongs to the sprite renderer and is independent of the scale, so a negative x scale
// is not reported as a flip.
bool Node_Scale::GetFlipX(CompnentNode* node) {
    const Engine::SpriteRenderer* sprite = node->components.spriteRenderer;
    return sprite && sprite->flipX;
}

bool Node_Scale::GetFlipY(CompnentNode* node) {
    const Engine::SpriteRenderer* sprite = node->components.spriteRenderer;
    return sprite && sprite->flipY;
}

// Without a sprite renderer nothing is stored, and GetFlipX goes on returning false.
void Node_Scale::SetFlipX(CompnentNode* node, bool state) {
    if (Engine::SpriteRenderer* sprite = node->components.spriteRenderer) sprite->flipX = state;
}

void Node_Scale::SetFlipY(CompnentNode* node, bool state) {
    if (Engine::SpriteRenderer* sprite = node->components.spriteRenderer) sprite->flipY = state;
}
}  // namespace Files
