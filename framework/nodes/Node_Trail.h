// Switching a node's trail renderer on and off and erasing its points.
#pragma once

namespace Files {
class CompnentNode;

class Node_Trail {
  public:
    Node_Trail() = delete;
    static void EnableTrail(CompnentNode* node, bool clear);
    static void DisableTrail(CompnentNode* node);
    static void ClearTrail(CompnentNode* node);
};
}  // namespace Files
