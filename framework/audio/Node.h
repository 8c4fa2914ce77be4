// A place for positional sounds: at creation it moves under `parent`, keeping its local pose,
// so sounds played through it follow that node.
#pragma once
#include "framework/CompnentNode.h"

namespace Files::Audio {
class Node : public Files::CompnentNode {
  public:
    Files::CompnentNode* parent = nullptr;  // set in the scene

    void OnStart() override;
};
}  // namespace Files::Audio
