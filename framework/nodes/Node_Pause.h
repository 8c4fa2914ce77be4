// Pausing a node: its bodies stop simulating and its tweens pause, with the velocities kept
// so that Resume carries on where the node left off.
#pragma once

namespace Files {
class CompnentNode;

class Node_Pause {
  public:
    Node_Pause() = delete;
    // Nothing when already paused.
    static void Pause(CompnentNode* node);
    // Nothing when not paused. A 3D body ends up non-kinematic whatever it was before.
    static void Resume(CompnentNode* node);
};
}  // namespace Files
