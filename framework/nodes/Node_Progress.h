// The fill amount (0..1) of a node's UI image.
#pragma once

namespace Files {
class CompnentNode;

class Node_Progress {
  public:
    Node_Progress() = delete;
    // 0 without an image.
    static float GetProgress(CompnentNode* node);
    static void SetProgress(CompnentNode* node, double value);
};
}  // namespace Files
