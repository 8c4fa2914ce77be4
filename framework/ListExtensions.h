// Picking a uniformly chosen element of a list with the game's random source.
#pragma once
#include <cstdint>

#include "framework/Math.h"

namespace Files {
class ListExtensions {
  public:
    ListExtensions() = delete;

    // Never called with an empty list.
    template <typename List>
    static auto& Random(List& list) {
        const auto last = static_cast<std::int32_t>(list.size()) - 1;
        return list[static_cast<std::size_t>(Math::Random(std::int32_t{0}, last))];
    }
};
}  // namespace Files
