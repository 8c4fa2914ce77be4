// A node's position in its pool's element list.
#pragma once
#include <cstdint>

namespace Files {
class CompnentNode;

class Node_Pool {
  public:
    Node_Pool() = delete;
    static std::int32_t SetPoolIndex(CompnentNode* node, std::int32_t index);
    static std::int32_t GetPoolIndex(CompnentNode* node);
};
}  // namespace Files
