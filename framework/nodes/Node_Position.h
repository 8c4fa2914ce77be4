// Positions of a node: the anchored position for a UI element (one with a layout box), the
// local position otherwise. z is always the local z.
#pragma once
#include "engine/core/Types.h"

namespace Files {
class CompnentNode;

class Node_Position {
  public:
    Node_Position() = delete;

    // (anchored x, anchored y, 0) for a UI element, else the local position.
    static Engine::Vec3 GetPosition(CompnentNode* node);
    static float GetPositionX(CompnentNode* node);
    static float GetPositionY(CompnentNode* node);
    static float GetPositionZ(CompnentNode* node);
    // A UI element takes (x, y) as its anchored position and ignores z.
    static void SetPosition(CompnentNode* node, const Engine::Vec3& position);
    static void SetPosition(CompnentNode* node, double x, double y, double z);
    // z stays the current local z.
    static void SetPosition(CompnentNode* node, double x, double y);
    static void SetPosition(CompnentNode* node, const Engine::Vec2& position);
    static void SetPositionX(CompnentNode* node, double x);
    static void SetPositionY(CompnentNode* node, double y);
    static void SetPositionZ(CompnentNode* node, double z);
};
}  // namespace Files
