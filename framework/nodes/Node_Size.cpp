// Node sizes from the mesh bounds, the sprite or the layout box.
#include "framework/nodes/Node_Size.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/CompnentNode.h"
#include "framework/nodes/Node_Scale.h"

namespace Files {
namespace {
float F(double v) {
    return static_cast<float>(v);
}

// The sprite's own size in local units, as its bounds give it.
Engine::Vec2 SpriteSize(const Engine::SpriteRenderer* renderer) {
    const Engine::Sprite* sprite = renderer->sprite;
    // A missing sprite counts as zero size, and the check on pixelsPerUnit keeps the division
    // below away from zero.
    if (!sprite || sprite->pixelsPerUnit <= 0) return Engine::Vec2(0.0f);
    // z and w of the rect are its width and height: 200 by 100 at 100 pixels per unit gives 2 by
    // 1.
    return Engine::Vec2(sprite->rect.z, sprite->rect.w) / sprite->pixelsPerUnit;
}

// A positive renderer size overrides the sprite's own, axis by axis; zero or less counts as not
// set. Size (3, 0) over an own size of (2, 1) gives (3, 1).
Engine::Vec2 DrawnSize(const Engine::SpriteRenderer* renderer) {
    const Engine::Vec2 own = SpriteSize(renderer);
    return {renderer->size.x > 0 ? renderer->size.x : own.x, renderer->size.y > 0 ? renderer->size.y : own.y};
}
}  // namespace

Engine::Vec3 Node_Size::GetSize(CompnentNode* node) {
    const Engine::MeshRenderer* mesh = node->components.meshRenderer;
    if (!mesh) return Engine::Vec3(0.0f);
    const Engine::Aabb bounds = mesh->WorldBounds();
    return bounds.IsEmpty() ? Engine::Vec3(0.0f) : bounds.Size();
}

// Reports the sprite's own width, not the drawn one, so a value given to SetWidth does not show
// here on a sprite node. A renderer without a sprite yields 0, and the layout box is not
// consulted.
float Node_Size::GetWidth(CompnentNode* node) {
    if (const Engine::SpriteRenderer* sprite = node->components.spriteRenderer) return SpriteSize(sprite).x;
    if (const Engine::RectTransform* rect = node->components.rectTransform) return rect->Size().x;
    return 0.0f;
}

float Node_Size::GetHeight(CompnentNode* node) {
    if (const Engine::SpriteRenderer* sprite = node->components.spriteRenderer) return SpriteSize(sprite).y;
    if (const Engine::RectTransform* rect = node->components.rectTransform) return rect->Size().y;
    return 0.0f;
}

float Node_Size::GetWidthScaled(CompnentNode* node) {
    return GetWidth(node) * Node_Scale::GetScale(node);
}
float Node_Size::GetHeightScaled(CompnentNode* node) {
    return GetHeight(node) * Node_Scale::GetScale(node);
}

// Writes to both components when the node has both, while GetWidth stops at the first. DrawnSize
// supplies the height, so an unset one becomes explicit: own size (2, 1), size (0, 0) and width 5
// store (5, 1).
void Node_Size::SetWidth(CompnentNode* node, double width) {
    if (Engine::SpriteRenderer* sprite = node->components.spriteRenderer)
        sprite->size = {F(width), DrawnSize(sprite).y};
    if (Engine::RectTransform* rect = node->components.rectTransform) rect->SetWidth(F(width));
}

void Node_Size::SetHeight(CompnentNode* node, double height) {
    if (Engine::SpriteRenderer* sprite = node->components.spriteRenderer)
        sprite->size = {DrawnSize(sprite).x, F(height)};
    if (Engine::RectTransform* rect = node->components.rectTransform) rect->SetHeight(F(height));
}

// Both dimensions are replaced, so DrawnSize is not needed. A sprite dimension of zero or less
// stored here counts as unset when DrawnSize next reads it.
void Node_Size::SetSize(CompnentNode* node, double width, double height) {
    if (Engine::SpriteRenderer* sprite = node->components.spriteRenderer)
        sprite->size = {F(width), F(height)};
    if (Engine::RectTransform* rect = node->components.rectTransform) rect->SetSize({F(width), F(height)});
}
}  // namespace Files
