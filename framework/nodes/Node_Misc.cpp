// Parenting, layers, materials, sprites and textures of a node.
#include "framework/nodes/Node_Misc.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiImage.h"
#include "framework/CompnentNode.h"

namespace Files {
CompnentNode* Node_Misc::GetParent(CompnentNode* node) {
    Engine::GameObject* parent = node->gameObject->Parent();
    // A root object gives nullptr, and so does a parent object that carries no node; the search
    // does not climb further up.
    return parent ? parent->GetComponent<CompnentNode>() : nullptr;
}

void Node_Misc::SetParent(CompnentNode* node, CompnentNode* parent, bool transform) {
    node->gameObject->SetParent(parent ? parent->gameObject : nullptr, transform);
}

void Node_Misc::SetLayer(CompnentNode* node, int layer) {
    node->gameObject->layer = layer;
}

// UI images draw with the canvas's own material, so only the sprite renderer takes one.
void Node_Misc::SetMaterial(CompnentNode* node, std::shared_ptr<Engine::Material> material) {
    if (Engine::SpriteRenderer* sprite = node->components.spriteRenderer)
        sprite->SetSharedMaterial(std::move(material));
}

void Node_Misc::SetSprite(CompnentNode* node, Engine::Sprite* sprite) {
    if (Engine::SpriteRenderer* renderer = node->components.spriteRenderer) renderer->sprite = sprite;
    if (Engine::UiImage* image = node->components.imageRenderer) {
        // The sprite has to be set before SetNativeSize, which takes no argument and works from
        // the image itself. A null sprite has no size to offer, so the image keeps its previous
        // dimensions.
        image->sprite = sprite;
        if (sprite) image->SetNativeSize();
    }
}

void Node_Misc::ChangeSprite(CompnentNode* node, Engine::Sprite* sprite) {
    SetSprite(node, sprite);
}

void Node_Misc::SetSprite(CompnentNode* node, const std::string& path) {
    Engine::Resources* resources = Engine::Resources::Current();
    // With no current resource system the sprite is null as well, which clears the node's sprite
    // instead of keeping the old one.
    SetSprite(node, resources ? resources->Get<Engine::Sprite>(path) : nullptr);
}

void Node_Misc::SetTexture(CompnentNode* node, Engine::Texture* texture) {
    if (Engine::MeshRenderer* mesh = node->components.meshRenderer)
        mesh->GetMaterial()->mainTexture = texture;
    else if (Engine::UiImage* image = node->components.imageRenderer)
        image->texture = texture;
}

void Node_Misc::SetTexture(CompnentNode* node, const std::string& path) {
    Engine::Resources* resources = Engine::Resources::Current();
    Engine::UiImage* image = node->components.meshRenderer ? nullptr : node->components.imageRenderer;
    // On the canvas a picture made for it (a ball's skin already wrapped on a disc) is what
    // the path means; a bare texture is shown whole when there is none.
    if (image && resources) {
        if (Engine::Sprite* sprite = resources->Find<Engine::Sprite>(path)) {
            image->sprite = sprite;
            image->texture = nullptr;
            return;
        }
    }
    SetTexture(node, resources ? resources->Get<Engine::Texture>(path) : nullptr);
}
}  // namespace Files
