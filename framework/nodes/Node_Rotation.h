// Local Euler angles of a node, in degrees, read back in 0..360.
#pragma once
#include "engine/core/Types.h"

namespace Files {
class CompnentNode;

class Node_Rotation {
  public:
    Node_Rotation() = delete;

    static Engine::Vec3 GetRotation(CompnentNode* node);
    static float GetRotationX(CompnentNode* node);
    static float GetRotationY(CompnentNode* node);
    static float GetRotationZ(CompnentNode* node);
    static void SetRotation(CompnentNode* node, const Engine::Vec3& rotation);
    static void SetRotation(CompnentNode* node, double x, double y, double z);
    // (0, 0, rotation): the flat spin of a 2D piece.
    static void SetRotation(CompnentNode* node, double rotation);
    static void SetRotationX(CompnentNode* node, double x);
    static void SetRotationY(CompnentNode* node, double y);
    static void SetRotationZ(CompnentNode* node, double z);
};
}  // namespace Files
