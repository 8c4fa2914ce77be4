// Sizes of a node: the mesh renderer's world bounds, the sprite's bounds or the layout box.
#pragma once
#include "engine/core/Types.h"

namespace Files {
class CompnentNode;

class Node_Size {
  public:
    Node_Size() = delete;

    // Size of the mesh renderer's world bounds; zero without one.
    static Engine::Vec3 GetSize(CompnentNode* node);
    // First found: the sprite renderer's sprite bounds, the layout box; 0 when neither.
    static float GetWidth(CompnentNode* node);
    static float GetHeight(CompnentNode* node);
    // Times Node_Scale::GetScale (the x scale for both).
    static float GetWidthScaled(CompnentNode* node);
    static float GetHeightScaled(CompnentNode* node);
    // The sprite renderer's drawn size and the layout box's size, each when present, the
    // other dimension kept.
    static void SetWidth(CompnentNode* node, double width);
    static void SetHeight(CompnentNode* node, double height);
    static void SetSize(CompnentNode* node, double width, double height);
};
}  // namespace Files
