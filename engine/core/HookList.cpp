// Ordered insertion and lazy removal of a hook's behaviours.
#include "engine/core/HookList.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace Engine {
bool HookList::IsLive(const Behaviour* b) {
    return b->started && !b->destroyed && b->IsActiveAndEnabled();
}

void HookList::Add(Behaviour* b) {
    if (!(b->hooks & bit) || (b->listed & bit)) return;
    b->listed |= bit;
    const auto at =
        std::lower_bound(items.begin(), items.end(), b->order,
                         [](const Behaviour* x, std::uint64_t order) { return x->order < order; });
    const std::size_t index = static_cast<std::size_t>(at - items.begin());
    items.insert(at, b);
    // Joined behind the one being called: the walk has passed its place already.
    if (walking && index <= cursor) ++cursor;
}

void HookList::Compact(bool destroyedOnly) {
    if (walking) return;
    const std::uint8_t mask = bit;
    std::erase_if(items, [destroyedOnly, mask](Behaviour* b) {
        const bool drop = destroyedOnly ? b->destroyed : !IsLive(b);
        if (drop) b->listed &= static_cast<std::uint8_t>(~mask);
        return drop;
    });
    if (!destroyedOnly) stale = false;
}
}  // namespace Engine
