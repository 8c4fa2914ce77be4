// Parenting, layers, materials, sprites and textures of a node.
#pragma once
#include <memory>
#include <string>

namespace Engine {
class Material;
struct Sprite;
struct Texture;
}  // namespace Engine

namespace Files {
class CompnentNode;

class Node_Misc {
  public:
    Node_Misc() = delete;

    // The node of the parent object, or nullptr.
    static CompnentNode* GetParent(CompnentNode* node);
    // Under `parent`'s object (the root when nullptr); `transform` true keeps the world pose,
    // false the local one.
    static void SetParent(CompnentNode* node, CompnentNode* parent, bool transform);
    static void SetLayer(CompnentNode* node, int layer);
    // The sprite renderer's and the UI image's material, each when present.
    static void SetMaterial(CompnentNode* node, std::shared_ptr<Engine::Material> material);
    // The sprite renderer's and the UI image's sprite, each when present; the UI image is
    // then resized to the sprite's own pixel size.
    static void SetSprite(CompnentNode* node, Engine::Sprite* sprite);
    static void ChangeSprite(CompnentNode* node, Engine::Sprite* sprite);
    // Loads the sprite resource at `path`; a missing one leaves both without a sprite.
    static void SetSprite(CompnentNode* node, const std::string& path);
    static void SetSprite(CompnentNode* node, const char* path) { SetSprite(node, std::string(path)); }
    // The main texture of the mesh renderer's material.
    static void SetTexture(CompnentNode* node, Engine::Texture* texture);
    static void SetTexture(CompnentNode* node, const std::string& path);
    static void SetTexture(CompnentNode* node, const char* path) { SetTexture(node, std::string(path)); }
};
}  // namespace Files
