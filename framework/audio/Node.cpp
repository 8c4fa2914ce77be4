// Re-parenting of a positional sound node.
#include "framework/audio/Node.h"

#include "framework/nodes/Node_Misc.h"

namespace Files::Audio {
void Node::OnStart() {
    CompnentNode::OnStart();
    // Keeps the local pose: the offset authored under the old parent holds under the new one.
    if (parent) Node_Misc::SetParent(this, parent, false);
}
}  // namespace Files::Audio
