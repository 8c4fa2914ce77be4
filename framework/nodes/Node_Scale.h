// Local scale of a node, and the mirror flags of its sprite renderer.
#pragma once
#include "engine/core/Types.h"

namespace Files {
class CompnentNode;

class Node_Scale {
  public:
    Node_Scale() = delete;

    // The x scale.
    static float GetScale(CompnentNode* node);
    static float GetScaleX(CompnentNode* node);
    static float GetScaleY(CompnentNode* node);
    static float GetScaleZ(CompnentNode* node);
    static void SetScale(CompnentNode* node, double scale);
    static void SetScale(CompnentNode* node, double x, double y, double z);
    static void SetScale(CompnentNode* node, const Engine::Vec3& scale);
    static void SetScaleX(CompnentNode* node, double x);
    static void SetScaleY(CompnentNode* node, double y);
    static void SetScaleZ(CompnentNode* node, double z);

    // False without a sprite renderer.
    static bool GetFlipX(CompnentNode* node);
    static bool GetFlipY(CompnentNode* node);
    static void SetFlipX(CompnentNode* node, bool state);
    static void SetFlipY(CompnentNode* node, bool state);
};
}  // namespace Files
