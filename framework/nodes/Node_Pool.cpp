// A node's pool position.
#include "framework/nodes/Node_Pool.h"

#include "framework/CompnentNode.h"

namespace Files {
// Keeps an index on the node itself; the setter returns the stored value and does no range check.
std::int32_t Node_Pool::SetPoolIndex(CompnentNode* node, std::int32_t index) {
    node->poolIndex = index;
    return node->poolIndex;
}

std::int32_t Node_Pool::GetPoolIndex(CompnentNode* node) {
    return node->poolIndex;
}
}  // namespace Files
